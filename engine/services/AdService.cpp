/*
 * Plays out the ad paths without a network: the mode read at Initialize decides both the
 * initialisation result and which events a show call reports. Results and events are posted to the
 * main thread and hold the shared state weakly, so they lapse once the service is destroyed.
 * Initialize has to be answered before a video can be shown.
 */
#include "engine/services/AdService.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"

namespace engine {

LocalAdService::Mode LocalAdService::ModeFromSettings() {
    const std::string s = Settings::GetString("ads.mode", "unavailable");
    if (s == "succeed") return Mode::Succeed;
    if (s == "fail") return Mode::Fail;
    if (s == "cancel") return Mode::Cancel;
    if (s != "unavailable") Log::Error("Ads: unknown ads.mode \"", s.substr(0, 40), "\"; no ad network is used");
    return Mode::Unavailable;
}

void LocalAdService::Initialize(InitDone done) {
    state_->mode = ModeFromSettings();
    // Fail and Cancel initialise successfully too; their outcome appears only when a video is
    // shown.
    const bool ok = state_->mode != Mode::Unavailable;
    MainThread::Post([weak = std::weak_ptr<State>(state_), done, ok] {
        auto state = weak.lock();
        if (!state) return;
        // Set before the callback runs, so done can already show a video.
        state->initialized = ok;
        if (!done) return;
        if (ok) done(true, AdServiceError{});
        else done(false, AdServiceError{1, "no ad network on this machine"});
    });
}

void LocalAdService::Tell(AdVideoEvent event, AdServiceError error) {
    // The listener is looked up when the event is delivered: one removed meanwhile hears nothing.
    MainThread::Post([weak = std::weak_ptr<State>(state_), event, error = std::move(error)] {
        auto state = weak.lock();
        if (state && state->listener) state->listener(event, error);
    });
}

void LocalAdService::ShowRewardedVideo() {
    // Also the path while the initialisation answer is still waiting; the listener hears nothing.
    if (!state_->initialized) {
        Log::Info("Ads: no rewarded video is cached");
        return;
    }
    switch (state_->mode) {
        case Mode::Succeed:
            // The reward ends this path; no AdClosed follows it.
            Tell(AdVideoEvent::AdOpened, {});
            Tell(AdVideoEvent::AdReward, {});
            break;
        case Mode::Cancel:
            Tell(AdVideoEvent::AdOpened, {});
            Tell(AdVideoEvent::AdClosed, {});
            break;
        case Mode::Fail: Tell(AdVideoEvent::AdError, AdServiceError{2, "the local ad network was told to fail"}); break;
        case Mode::Unavailable: break;
    }
}

}  // namespace engine
