/*
 * Reaches Java code through the native bridge and caches two handles, the plug-in class and the
 * object its getInstance returns. Appearance and connectivity go through PluginInstance, which
 * calls PluginClass first when it has nothing cached. The Play services check and the device id
 * use the bridge directly, so they work without the plug-in.
 */
#include "core/device/AndroidAddons.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/services/Services.h"

namespace ZelkoraAddOns {
namespace {
constexpr const char* kDefaultPluginName = "com.nembra.plugin.NembraPlugin";
constexpr const char* kPlayServicesClass = "com.google.android.gms.common.GoogleApiAvailability";
}  // namespace

engine::NativeObject AndroidAddons::_pluginClass;
engine::NativeObject AndroidAddons::_pluginInstance;

std::string AndroidAddons::PluginName() { return engine::Settings::GetString("pluginName", kDefaultPluginName); }

engine::NativeObject AndroidAddons::PluginClass() {
    if (!_pluginClass) {
        engine::NativeBridge& bridge = engine::Services::Native();
        const std::string name = PluginName();
        engine::NativeObject cls = bridge.FindClass(name);
        if (!cls) {
            engine::Log::Error("AndroidAddons: the plug-in class ", name, " is not available");
            return {};
        }
        // Done on the local handle before it is cached, so a class found in _pluginClass has
        // already been given its activity. The field is not written again while the handle stays
        // cached, even if the current activity changes.
        bridge.SetStaticField(cls, "mainActivity", bridge.CurrentActivity());
        _pluginClass = cls;
    }
    return _pluginClass;
}

engine::NativeObject AndroidAddons::PluginInstance() {
    if (!_pluginInstance) {
        engine::NativeObject cls = PluginClass();
        // PluginClass has already logged this failure, so nothing more is logged here.
        if (!cls) return {};
        _pluginInstance = engine::Services::Native().CallStaticObject(cls, "getInstance", {});
        if (!_pluginInstance) engine::Log::Error("AndroidAddons: the plug-in's getInstance gave no object");
    }
    return _pluginInstance;
}

ProjectNembra::ScreenMode AndroidAddons::ActiveScreenMode() {
    engine::NativeObject plugin = PluginInstance();
    if (!plugin) return ProjectNembra::ScreenMode::Undefined;
    const int answer = engine::Services::Native().CallInt(plugin, "IsDarkMode", {});
    // Without a plug-in and with an answer of 0 the result is the same, so callers cannot tell the
    // two apart.
    if (answer == 0) return ProjectNembra::ScreenMode::Undefined;
    if (answer == 1) return ProjectNembra::ScreenMode::Dark;
    return ProjectNembra::ScreenMode::Light;
}

bool AndroidAddons::IsConnected() {
    engine::NativeObject plugin = PluginInstance();
    // A missing plug-in counts as not connected; the test on the left also keeps the call from
    // being made on an empty handle.
    return plugin && engine::Services::Native().CallBool(plugin, "isConnected", {});
}

bool AndroidAddons::IsPlayServicesAvailable() {
    engine::NativeBridge& bridge = engine::Services::Native();
    engine::NativeObject cls = bridge.FindClass(kPlayServicesClass);
    // Devices without the library end here with false, and nothing is logged by this function.
    if (!cls) return false;
    engine::NativeObject availability = bridge.CallStaticObject(cls, "getInstance", {});
    if (!availability) return false;
    return bridge.CallInt(availability, "isGooglePlayServicesAvailable", {bridge.CurrentActivity()}) == 0;
}

std::string AndroidAddons::DeviceId() { return engine::Services::Native().SecureSetting("android_id"); }

// Both handles must go together: PluginInstance looks only at its own cache, so an instance left
// behind would stay in use after the class was cleared.
void AndroidAddons::Reset() {
    _pluginClass = {};
    _pluginInstance = {};
}

}  // namespace ZelkoraAddOns
