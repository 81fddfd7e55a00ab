#pragma once
// A scene component that makes sure the ad scene is loaded when it starts, and can show a
// rewarded video whose listener only reports the events to analytics ("yodo_rewarded_*")
// and removes itself when the video ends. It grants nothing.
#include "engine/scene/Component.h"
#include "services/ads/AdEvent.h"

namespace ProjectNembra {

class CheckForAds : public engine::Component {
public:
    void Start() override;
    void ShowRewardedVideo();
    static void OnVideoEvent(AdEvent event, const AdErrorRecord& error);
};

}  // namespace ProjectNembra
