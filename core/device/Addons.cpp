/*
 * Answers device questions by picking a source per platform: engine services, the Android or iOS
 * add-ons, or the desktop's appearance. The calls keep no state between them except the build
 * code, which is simply held for whoever set it. The review request is the one path that writes to
 * the Database.
 */
#include "core/device/Addons.h"

#include "core/device/AndroidAddons.h"
#include "core/device/IOSAddons.h"
#include "core/store/Database.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"

namespace ZelkoraAddOns {

using engine::Device;
using engine::RuntimePlatform;
using ProjectNembra::ScreenMode;

int Addons::bundleVersionCode_ = -1;

// Asks the engine on every platform; the Android plug-in's own isConnected is not consulted here.
bool Addons::IsConnected() { return Device::InternetReachability() != engine::NetworkReachability::NotReachable; }

std::string Addons::GetDeviceID() {
    if (Device::Platform() == RuntimePlatform::Android) return AndroidAddons::DeviceId();
    return Device::DeviceUniqueIdentifier();
}

ScreenMode Addons::ActiveScreenMode() {
    switch (Device::Platform()) {
        case RuntimePlatform::Android: return AndroidAddons::ActiveScreenMode();
        case RuntimePlatform::IPhone: return IOSAddons::ActiveScreenMode();
        case RuntimePlatform::Linux:
            switch (Device::SystemAppearance()) {
                case engine::Appearance::Dark: return ScreenMode::Dark;
                case engine::Appearance::Light: return ScreenMode::Light;
                case engine::Appearance::Unknown: return ScreenMode::Undefined;
            }
            // Reached only if the appearance holds a value outside the three listed, since each of
            // those returns.
            return ScreenMode::Undefined;
        case RuntimePlatform::Editor: return ScreenMode::Undefined;
    }
    return ScreenMode::Undefined;
}

void Addons::AskForVote(std::function<void()> a) {
    if (Device::Platform() == RuntimePlatform::Editor) return;
    // The callback owns a by move, so it stays valid if the answer comes after this function has
    // returned.
    engine::Services::Review().RequestReviewFlow([a = std::move(a)](bool ok, const engine::ReviewInfo& info) {
        if (!ok) return;
        engine::Services::Review().LaunchReviewFlow(info);
        // Recorded once the flow is launched, whatever the player does in it, and before a runs.
        Database::SetHasVoted(true);
        if (a) a();
    });
}

int Addons::BundleVersionCode() { return bundleVersionCode_; }
void Addons::SetBundleVersionCode(int code) { bundleVersionCode_ = code; }

}  // namespace ZelkoraAddOns
