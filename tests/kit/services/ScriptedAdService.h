#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdService.h"

namespace engine {

// Test double. Records the consent flags and show calls; the initialisation waits until
// AnswerInit, and the test plays the ad events with Send, which reaches whatever listener
// is installed at that moment (nothing when none is).
class ScriptedAdService : public AdService {
public:
    struct Consent {
        bool gdprGiven = false, olderThan13 = false, ccpaGiven = false;
    };
    std::vector<std::string> consentOrder;  // setter names, in call order
    Consent consent;
    bool loaded = true;  // what IsRewardedVideoLoaded answers
    int initRequests = 0;
    int shows = 0;

    void SetGdprConsentGiven(bool given) override;
    void SetUserOlderThan13(bool older) override;
    void SetCcpaConsentGiven(bool given) override;
    void Initialize(InitDone done) override;
    void SetRewardedListener(RewardedListener listener) override { listener_ = std::move(listener); }
    bool IsRewardedVideoLoaded() const override { return loaded; }
    void ShowRewardedVideo() override { ++shows; }

    // Answers the waiting initialisation; false when none waits.
    bool AnswerInit(bool ok);
    void Send(AdVideoEvent event, AdServiceError error = {});
    bool HasListener() const { return static_cast<bool>(listener_); }

private:
    InitDone init_;
    RewardedListener listener_;
};

}  // namespace engine
