/*
 * Logs the consent setters in call order and holds the callbacks until the test fires them.
 */
#include "kit/services/ScriptedAdService.h"

namespace engine {

void ScriptedAdService::SetGdprConsentGiven(bool given) {
    consentOrder.push_back("gdpr");
    consent.gdprGiven = given;
}

void ScriptedAdService::SetUserOlderThan13(bool older) {
    consentOrder.push_back("coppa");
    consent.olderThan13 = older;
}

void ScriptedAdService::SetCcpaConsentGiven(bool given) {
    consentOrder.push_back("ccpa");
    consent.ccpaGiven = given;
}

void ScriptedAdService::Initialize(InitDone done) {
    ++initRequests;
    init_ = std::move(done);
}

bool ScriptedAdService::AnswerInit(bool ok) {
    if (!init_) return false;
    // The member is emptied before the call, so a callback that calls Initialize again keeps its
    // new request, and a second answer without a new request returns false.
    InitDone done = std::move(init_);
    init_ = nullptr;
    done(ok, ok ? AdServiceError{} : AdServiceError{7, "scripted failure"});
    return true;
}

void ScriptedAdService::Send(AdVideoEvent event, AdServiceError error) {
    if (!listener_) return;
    RewardedListener listener = listener_;  // the listener may remove itself
    listener(event, error);
}

}  // namespace engine
