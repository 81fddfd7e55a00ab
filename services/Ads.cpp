/*
 * Loads the ad scene and passes the ad network's rewarded video events to one listener at a time.
 * The listener is kept in current, which the network callback looks up at each event.
 * IsInitialized gates the videos; the functions here only read it or, in Reset, turn it off.
 */
#include "services/Ads.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"

namespace ProjectNembra {
namespace {
bool loading = false;
Ads::RewardedVideoListener current;
}  // namespace

void Ads::Initialize() {
    if (loading || engine::SceneManager::IsLoaded(kAdScene)) return;
    if (!engine::SceneManager::HasBuilder(kAdScene)) {
        engine::Log::Info("Ads: no ad service in this build.");
        return;
    }
    engine::Log::Error("Get Ad Scene");
    // Blocks a second load until the completion callback clears it; after that IsLoaded takes
    // over.
    loading = true;
    auto op = engine::SceneManager::LoadSceneAsync(kAdScene, engine::LoadSceneMode::Additive);
    op->completed.Add([](engine::AsyncOperation&) { loading = false; });
}

void Ads::ShowRewardedVideo(RewardedVideoListener listener) {
    if (!IsInitialized) {
        engine::Log::Error("IsInitialized = false");
        if (listener) listener(AdEvent::AdError, AdErrorRecord{999, "Rewarded Not Initialized!"});
        return;
    }
    // Replaces any earlier listener. This and the callback are set before the video starts, so its
    // first events find them.
    current = std::move(listener);
    auto& network = engine::Services::AdNetwork();
    network.SetRewardedListener([](engine::AdVideoEvent e, const engine::AdServiceError& error) {
        // The cast needs AdEvent and engine::AdVideoEvent to keep the same numeric values.
        if (current) current(static_cast<AdEvent>(e), AdErrorRecord{error.code, error.message});
    });
    if (network.IsRewardedVideoLoaded()) network.ShowRewardedVideo();
    else engine::Log::Info("Ads: no rewarded video is cached");
}

void Ads::RemoveRewardedVideoListener() {
    current = nullptr;
    engine::Services::AdNetwork().SetRewardedListener({});
}

void Ads::Reset() {
    IsInitialized = false;
    loading = false;
    // The network may still hold its callback, which drops events while current is empty.
    current = nullptr;
}

}  // namespace ProjectNembra
