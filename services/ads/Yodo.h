#pragma once
// The component of the ad scene: it registers itself as Ads::Yodo while it lives, passes
// the stored consent flags to the ad service when it starts and initialises the service,
// whose result becomes Ads::IsInitialized (a failure is not retried in this run). It holds
// the one rewarded-video listener: a later one replaces it, and a listener hears at most
// one of the events that end a video (closed, error, reward); a second one is dropped.
#include "engine/scene/Component.h"
#include "services/ads/AdEvent.h"
#include "services/ads/Ads.h"

namespace ProjectNembra {

class Yodo : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddRewardedVideoListener(Ads::RewardedVideoListener listener);
    void ShowRewardedVideo();
};

}  // namespace ProjectNembra
