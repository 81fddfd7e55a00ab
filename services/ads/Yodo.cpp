/*
 * Connects the ad scene to the ad service. Awake publishes the component, Start hands over consent
 * and initialises the service, and Ads then sends listeners and show requests through it.
 */
#include "services/ads/Yodo.h"

#include <memory>
#include <utility>

#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"

namespace ProjectNembra {
using ZelkoraAddOns::Database;

void Yodo::Awake() { Ads::Yodo = engine::Handle<Yodo>(this); }

void Yodo::Start() {
    auto& network = engine::Services::AdNetwork();
    // The consent flags are handed over before Initialize, so the service has them when it starts.
    network.SetGdprConsentGiven(Database::Distribution::GDPR());
    network.SetUserOlderThan13(Database::Distribution::COPPA());
    network.SetCcpaConsentGiven(Database::Distribution::CCPA());
    network.Initialize([](bool ok, const engine::AdServiceError& error) {
        Ads::IsInitialized = ok;
        if (ok) engine::Log::Info("Ads: the ad service is initialised");
        else engine::Log::Info("Ads: the ad service did not start: ", error.message);
    });
}

void Yodo::OnDestroy() {
    // Clears the handle only if it still refers to this component; a newer one that has registered
    // since keeps its place.
    if (Ads::Yodo == this) Ads::Yodo = nullptr;
}

void Yodo::AddRewardedVideoListener(Ads::RewardedVideoListener listener) {
    if (!listener) {
        engine::Services::AdNetwork().SetRewardedListener({});
        return;
    }
    // Shared because std::function may copy the lambda: every copy must see the same flag.
    auto ended = std::make_shared<bool>(false);
    engine::Services::AdNetwork().SetRewardedListener(
        [listener = std::move(listener), ended](engine::AdVideoEvent e, const engine::AdServiceError& error) {
            if (*ended) return;  // this video has already ended for the listener
            // The cast relies on the engine's event numbers being equal to those of AdEvent.
            const auto event = static_cast<AdEvent>(e);
            // Set before the listener runs, so an ending event raised from inside it is dropped
            // too.
            if (event == AdEvent::AdClosed || event == AdEvent::AdError || event == AdEvent::AdReward) *ended = true;
            listener(event, AdErrorRecord{error.code, error.message});
        });
}

void Yodo::ShowRewardedVideo() {
    auto& network = engine::Services::AdNetwork();
    if (network.IsRewardedVideoLoaded()) network.ShowRewardedVideo();
    else engine::Log::Info("Ads: no rewarded video is cached");
}

}  // namespace ProjectNembra
