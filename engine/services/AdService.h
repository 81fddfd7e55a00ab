#pragma once
// The ad-mediation service: the player's consent, initialisation with a result, one
// rewarded-video listener, a loaded check and a show call. Answers arrive on the main
// thread. The consent setters say what they mean: true is "this player gave consent" or
// "this player is older than 13", so no flag is turned around on the way.
// LocalAdService: no ad network on this machine. The setting "ads.mode" lets each path be
// tried by hand: "unavailable" (default; initialisation fails), "succeed" (a video is
// always loaded; showing it reports opened, then reward), "cancel" (opened, then closed
// without reward) and "fail" (an error).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdVideoEvent : std::int32_t { AdError = -1, AdOpened = 1001, AdClosed = 1002, AdReward = 2001 };

struct AdServiceError {
    std::int32_t code = 0;
    std::string message;
};

class AdService {
public:
    using InitDone = std::function<void(bool ok, const AdServiceError&)>;
    using RewardedListener = std::function<void(AdVideoEvent, const AdServiceError&)>;
    virtual ~AdService() = default;
    virtual void SetGdprConsentGiven(bool given) = 0;
    virtual void SetUserOlderThan13(bool older) = 0;
    virtual void SetCcpaConsentGiven(bool given) = 0;
    virtual void Initialize(InitDone done) = 0;
    virtual void SetRewardedListener(RewardedListener listener) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

class LocalAdService : public AdService {
public:
    enum class Mode { Unavailable, Succeed, Fail, Cancel };
    // Reads "ads.mode"; an unknown value is logged and counts as "unavailable".
    static Mode ModeFromSettings();

    void SetGdprConsentGiven(bool) override {}
    void SetUserOlderThan13(bool) override {}
    void SetCcpaConsentGiven(bool) override {}
    void Initialize(InitDone done) override;
    void SetRewardedListener(RewardedListener listener) override { state_->listener = std::move(listener); }
    bool IsRewardedVideoLoaded() const override { return state_->initialized; }
    void ShowRewardedVideo() override;

private:
    // Shared with the posted answers, which do nothing once the service is gone.
    struct State {
        RewardedListener listener;
        Mode mode = Mode::Unavailable;
        bool initialized = false;
    };
    void Tell(AdVideoEvent event, AdServiceError error);
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
