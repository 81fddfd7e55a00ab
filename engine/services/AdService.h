#pragma once
// The ad-mediation service: the player's consent, initialisation with a result, one
// rewarded-video listener, a loaded check and a show call. Answers arrive on the main
// thread. The consent setters say what they mean: true is "this player gave consent" or
// "this player is older than 13", so no flag is turned around on the way.
// LocalAdService: no ad network on this machine; initialisation fails.
#include <cstdint>
#include <functional>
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
    void SetGdprConsentGiven(bool) override {}
    void SetUserOlderThan13(bool) override {}
    void SetCcpaConsentGiven(bool) override {}
    void Initialize(InitDone done) override;
    void SetRewardedListener(RewardedListener listener) override { listener_ = std::move(listener); }
    bool IsRewardedVideoLoaded() const override { return false; }
    void ShowRewardedVideo() override;

private:
    RewardedListener listener_;
};

}  // namespace engine
