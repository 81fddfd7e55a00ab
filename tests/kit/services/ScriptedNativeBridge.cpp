/*
 * Hands out numbered objects and keeps a label for each, so that calls can be written down as
 * readable text. Each call is recorded before its target is checked, which is why a failed call
 * also appears in calls. The answers come from the public tables that the test fills.
 */
#include "kit/services/ScriptedNativeBridge.h"

#include "engine/platform/Log.h"

namespace engine {

NativeObject ScriptedNativeBridge::Make(std::string label) {
    // Numbering starts at 1 and labels are not dropped, so Label works for an object as long as
    // the bridge lives.
    NativeObject o{++nextId_};
    labels_[o.id] = std::move(label);
    return o;
}

std::string ScriptedNativeBridge::Label(NativeObject o) const {
    auto it = labels_.find(o.id);
    return it == labels_.end() ? "none" : it->second;
}

std::string ScriptedNativeBridge::Args(const std::vector<NativeObject>& args) const {
    std::string out;
    // The comma goes in only once out has text: labels a and b give "(a,b)", and an empty list
    // gives no brackets at all.
    for (auto& a : args) out += (out.empty() ? "" : ",") + Label(a);
    return args.empty() ? "" : "(" + out + ")";
}

int ScriptedNativeBridge::CountCalls(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so "CallInt(" counts those
    // calls and ignores the same text further in.
    for (auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

NativeObject ScriptedNativeBridge::FindClass(const std::string& name) {
    calls.push_back("FindClass(" + name + ")");
    if (!classes.count(name)) {
        Log::Error("NativeBridge: no class ", name);
        return {};
    }
    // Finding a class twice gives two objects with different ids but the same label.
    return Make(name);
}

NativeObject ScriptedNativeBridge::CurrentActivity() {
    calls.push_back("CurrentActivity()");
    // Made on first use and then kept, so later calls return the same object.
    if (!activity_) activity_ = Make("activity");
    return activity_;
}

void ScriptedNativeBridge::SetStaticField(NativeObject cls, const std::string& field, NativeObject value) {
    calls.push_back("SetStaticField(" + Label(cls) + "." + field + "=" + Label(value) + ")");
}

NativeObject ScriptedNativeBridge::CallStaticObject(NativeObject cls, const std::string& method,
                                                    const std::vector<NativeObject>& args) {
    calls.push_back("CallStaticObject(" + Label(cls) + "." + method + Args(args) + ")");
    // The class is recognised by its label, so any object from FindClass for that name will do. An
    // instance labelled "X#1" is refused unless that very text is in classes.
    if (!cls || !classes.count(Label(cls))) {
        Log::Error("NativeBridge: static call ", method, " on an unknown class");
        return {};
    }
    // The counter belongs to the class label and not to the object, so two finds of one class
    // share one numbering.
    return Make(Label(cls) + "#" + std::to_string(++instances_[Label(cls)]));
}

int ScriptedNativeBridge::CallInt(NativeObject target, const std::string& method,
                                  const std::vector<NativeObject>& args) {
    calls.push_back("CallInt(" + Label(target) + "." + method + Args(args) + ")");
    if (!target) {
        Log::Error("NativeBridge: call ", method, " on none");
        return 0;
    }
    // The lookup uses the method name alone: different targets and arguments get the same answer.
    auto it = ints.find(method);
    return it == ints.end() ? 0 : it->second;
}

bool ScriptedNativeBridge::CallBool(NativeObject target, const std::string& method,
                                    const std::vector<NativeObject>& args) {
    calls.push_back("CallBool(" + Label(target) + "." + method + Args(args) + ")");
    if (!target) {
        Log::Error("NativeBridge: call ", method, " on none");
        return false;
    }
    auto it = bools.find(method);
    return it != bools.end() && it->second;
}

std::string ScriptedNativeBridge::SecureSetting(const std::string& name) {
    calls.push_back("SecureSetting(" + name + ")");
    // An unscripted name gives an empty string and logs no error.
    auto it = secureSettings.find(name);
    return it == secureSettings.end() ? std::string() : it->second;
}

}  // namespace engine
