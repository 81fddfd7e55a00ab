/*
 * Gives every native call a neutral answer without doing anything: the null reference, 0, false or
 * an empty string.
 */
#include "engine/services/NativeBridge.h"

#include "engine/platform/Log.h"

namespace engine {

// ---- UnavailableNativeBridge ----

NativeObject UnavailableNativeBridge::FindClass(const std::string& name) {
    Log::Error("NativeBridge: this build has no native side; class ", name, " is not available");
    // The empty reference has id 0 and tests false, so a caller can stop at the failed lookup. The
    // methods below return their empty answers without logging.
    return {};
}
NativeObject UnavailableNativeBridge::CurrentActivity() { return {}; }
void UnavailableNativeBridge::SetStaticField(NativeObject, const std::string&, NativeObject) {}
NativeObject UnavailableNativeBridge::CallStaticObject(NativeObject, const std::string&,
                                                       const std::vector<NativeObject>&) {
    return {};
}
int UnavailableNativeBridge::CallInt(NativeObject, const std::string&, const std::vector<NativeObject>&) { return 0; }
bool UnavailableNativeBridge::CallBool(NativeObject, const std::string&, const std::vector<NativeObject>&) {
    return false;
}
std::string UnavailableNativeBridge::SecureSetting(const std::string&) { return {}; }

}  // namespace engine
