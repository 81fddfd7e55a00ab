#pragma once
// The game's questions about the device: connectivity, the device id, the system's light or
// dark appearance and the app's build code; and the app store's in-app review.
//
// Android answers come from AndroidAddons, iOS answers from IOSAddons. A desktop (Linux)
// build answers the appearance from the desktop's preference, so that the colour mode Auto
// follows it; the editor answers Undefined.
#include <functional>
#include <string>

#include "core/device/ScreenMode.h"

namespace ZelkoraAddOns {

class Addons {
public:
    // True unless the network is not reachable (carrier data and local network both count).
    // Sends no request.
    static bool IsConnected();
    // Android: the secure setting "android_id"; elsewhere the engine's device identifier.
    static std::string GetDeviceID();
    // The system appearance.
    static ProjectNembra::ScreenMode ActiveScreenMode();
    // Starts the in-app review (nothing in the editor). When the request succeeds the flow is
    // launched, Database::HasVoted is set and a (when given) is called; a failed request is
    // dropped silently.
    static void AskForVote(std::function<void()> a = {});

    // The app's build code; -1 until the first scene copies its configured value in.
    static int BundleVersionCode();
    static void SetBundleVersionCode(int code);

private:
    static int bundleVersionCode_;
};

}  // namespace ZelkoraAddOns
