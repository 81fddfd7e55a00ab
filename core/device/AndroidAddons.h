#pragma once
// The Android answers of the device add-ons, through the native bridge: the app's plug-in
// class (named by the setting "pluginName") and the system's secure settings. The plug-in
// class is looked up once, and its static field "mainActivity" is set to the current
// activity at that moment, before its static "getInstance" is first called; the instance is
// fetched once. A missing class or instance is logged and answers as "cannot tell" (a look-up
// that failed is tried again on the next call).
#include <string>

#include "core/device/ScreenMode.h"
#include "engine/services/NativeBridge.h"

namespace ZelkoraAddOns {

class AndroidAddons {
public:
    // The fully qualified name of the app's native plug-in class.
    static std::string PluginName();
    // The plug-in class, looked up once (none when it cannot be found).
    static engine::NativeObject PluginClass();
    // The plug-in object, fetched once (none when it cannot be had).
    static engine::NativeObject PluginInstance();
    // The plug-in's "IsDarkMode": 0 Undefined, 1 Dark, any other number Light.
    static ProjectNembra::ScreenMode ActiveScreenMode();
    // The plug-in's "isConnected".
    static bool IsConnected();
    // Whether the app-store services library reports its services available (its
    // availability call, given the current activity, answers 0).
    static bool IsPlayServicesAvailable();
    // The secure setting "android_id", as it comes (it may be empty).
    static std::string DeviceId();

    // Forgets the class and the instance (a new bridge, tests).
    static void Reset();

private:
    static engine::NativeObject _pluginClass;
    static engine::NativeObject _pluginInstance;
};

}  // namespace ZelkoraAddOns
