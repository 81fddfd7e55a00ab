/*
 * Loads the ad scene on request and passes rewarded videos on to the component living in it. The
 * two sides meet in shared statics: that component fills the Yodo handle and IsInitialized, and
 * both must be set before a video request gets past the immediate error answer.
 */
#include "services/ads/Ads.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "services/ads/Yodo.h"

namespace ProjectNembra {
namespace {
bool loading = false;
}  // namespace

void Ads::Initialize() {
    if (loading || Yodo) return;
    if (!engine::SceneManager::HasBuilder(kAdScene)) {
        engine::Log::Info("Ads: no ad scene in this build.");
        return;
    }
    engine::Log::Error("Get Ad Scene");
    // Covers the gap until the component registers itself, so a second call meanwhile does not
    // load the scene twice.
    loading = true;
    auto op = engine::SceneManager::LoadSceneAsync(kAdScene, engine::LoadSceneMode::Additive);
    op->completed.Add([](engine::AsyncOperation&) { loading = false; });
}

void Ads::ShowRewardedVideo(RewardedVideoListener listener) {
    // The word class is needed: inside Ads the static member Yodo hides the type of that name.
    class Yodo* component = Yodo.Get();
    if (!IsInitialized || !component) {
        engine::Log::Error("IsInitialized = false");
        if (listener) listener(AdEvent::AdError, AdErrorRecord{999, "Rewarded Not Initialized!"});
        return;
    }
    // The listener goes in first, so that events raised while the video opens already reach it.
    component->AddRewardedVideoListener(std::move(listener));
    component->ShowRewardedVideo();
}

void Ads::RemoveRewardedVideoListener() { engine::Services::AdNetwork().SetRewardedListener({}); }

void Ads::Reset() {
    IsInitialized = false;
    Yodo = nullptr;
    loading = false;
}

}  // namespace ProjectNembra
