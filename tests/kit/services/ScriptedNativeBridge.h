#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/NativeBridge.h"

namespace engine {

// A bridge for tests: knows the classes it is given, answers calls from its tables and
// writes every call to `calls` in a readable form, naming objects by their labels:
//   FindClass(com.example.Plugin)       CurrentActivity()
//   SetStaticField(com.example.Plugin.mainActivity=activity)
//   CallStaticObject(com.example.Plugin.getInstance)
//   CallInt(com.example.Plugin#1.IsDarkMode)    CallBool(...)    SecureSetting(android_id)
// A static call on a known class returns a fresh object labelled "<class>#<n>" (n counting
// that class's objects from 1). Calls on none are recorded, logged and answered with zero;
// unscripted methods answer zero or false.
class ScriptedNativeBridge : public NativeBridge {
public:
    std::set<std::string> classes;                      // the classes FindClass knows
    std::map<std::string, int> ints;                    // CallInt answers by method name
    std::map<std::string, bool> bools;                  // CallBool answers by method name
    std::map<std::string, std::string> secureSettings;  // SecureSetting answers by name
    std::vector<std::string> calls;

    NativeObject FindClass(const std::string& name) override;
    NativeObject CurrentActivity() override;
    void SetStaticField(NativeObject cls, const std::string& field, NativeObject value) override;
    NativeObject CallStaticObject(NativeObject cls, const std::string& method,
                                  const std::vector<NativeObject>& args) override;
    int CallInt(NativeObject target, const std::string& method, const std::vector<NativeObject>& args) override;
    bool CallBool(NativeObject target, const std::string& method, const std::vector<NativeObject>& args) override;
    std::string SecureSetting(const std::string& name) override;

    // The label of an object this bridge handed out ("none" for the null reference).
    std::string Label(NativeObject o) const;
    // Calls recorded whose text starts with prefix.
    int CountCalls(const std::string& prefix) const;

private:
    NativeObject Make(std::string label);
    std::string Args(const std::vector<NativeObject>& args) const;
    std::map<std::uint64_t, std::string> labels_;
    std::map<std::string, int> instances_;
    std::uint64_t nextId_ = 0;
    NativeObject activity_;
};

}  // namespace engine
