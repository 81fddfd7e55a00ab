#pragma once
// The ad facade over engine::Services::AdNetwork(). The ad scene that initialises the
// service is loaded only when one is registered; until the service reports itself
// initialised every rewarded video is answered at once with AdError
// {999, "Rewarded Not Initialized!"}. Main thread.
#include <functional>

#include "services/AdEvent.h"

namespace ProjectNembra {

class Ads {
public:
    using RewardedVideoListener = std::function<void(AdEvent, const AdErrorRecord&)>;
    static constexpr const char* kAdScene = "AdScene";

    static inline bool IsInitialized = false;

    // Loads "AdScene" additively once, when the build registers one and no load is under
    // way; otherwise nothing.
    static void Initialize();
    static void ShowRewardedVideo(RewardedVideoListener listener);
    static void RemoveRewardedVideoListener();

    static void Reset();
};

}  // namespace ProjectNembra
