/*
 * Starts the ad scene's load and turns the events of a rewarded video into analytics events. The
 * listener is a static function, so it does not depend on this component outliving the video.
 */
#include "services/ads/CheckForAds.h"

#include "engine/platform/Log.h"
#include "services/ads/Ads.h"
#include "services/analytics/Analytics.h"

namespace ProjectNembra {
namespace {
const char* NameOf(AdEvent event) {
    switch (event) {
        case AdEvent::AdError: return "AdError";
        case AdEvent::AdOpened: return "AdOpened";
        case AdEvent::AdClosed: return "AdClosed";
        case AdEvent::AdReward: return "AdReward";
    }
    // Reached only by a value outside the enum, which the switch does not catch.
    return "AdError";
}
}  // namespace

void CheckForAds::Start() { Ads::Initialize(); }

void CheckForAds::ShowRewardedVideo() { Ads::ShowRewardedVideo(&CheckForAds::OnVideoEvent); }

void CheckForAds::OnVideoEvent(AdEvent event, const AdErrorRecord&) {
    switch (event) {
        // Opening does not end the video, so this case returns and keeps the listener; the others
        // break and go on to remove it.
        case AdEvent::AdOpened: Analytics::LogEvent("yodo_rewarded_opened"); return;
        case AdEvent::AdClosed: Analytics::LogEvent("yodo_rewarded_closed"); break;
        case AdEvent::AdReward: Analytics::LogEvent("yodo_rewarded_reward"); break;
        case AdEvent::AdError: Analytics::LogEvent("yodo_rewarded_error"); break;
    }
    engine::Log::Error("Rewarded işlemi tamamlandı. ", NameOf(event));
    Ads::RemoveRewardedVideoListener();
}

}  // namespace ProjectNembra
