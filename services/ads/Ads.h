#pragma once
// The ad facade. The ad scene ("AdScene", see AdScene) holds the Yodo component that
// initialises the service; until the service reports itself initialised every rewarded
// video is answered at once with AdError {999, "Rewarded Not Initialized!"}. A listener
// hears AdOpened perhaps, then exactly one of AdClosed, AdError or AdReward, and removes
// itself; only AdReward earns the reward. Main thread.
#include <functional>

#include "engine/scene/Lifetime.h"
#include "services/ads/AdEvent.h"

namespace ProjectNembra {

class Yodo;

class Ads {
public:
    using RewardedVideoListener = std::function<void(AdEvent, const AdErrorRecord&)>;
    static constexpr const char* kAdScene = "AdScene";

    static inline bool IsInitialized = false;
    // The ad scene's component while one lives.
    static inline engine::Handle<class Yodo> Yodo;

    // Loads "AdScene" additively, unless its component is registered or a load started
    // earlier is still under way; nothing either when the build has no ad scene.
    static void Initialize();
    static void ShowRewardedVideo(RewardedVideoListener listener);
    static void RemoveRewardedVideoListener();

    static void Reset();
};

}  // namespace ProjectNembra
