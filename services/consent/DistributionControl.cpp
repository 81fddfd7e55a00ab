/*
 * Runs a two-digit age entry: each button handler restarts the tween of its side, changes one
 * digit and redraws both texts through Write. Start draws the digits first, then shows the entry
 * or what replaces it according to the stored completion flag. Continue joins the digits into an
 * age, stores the flags, reports the age band and swaps the view before it calls onContinue.
 */
#include "services/consent/DistributionControl.h"

#include <string>

#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "services/analytics/Analytics.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

namespace {
// In C++ the remainder keeps the sign of the dividend, so 10 is added before the second %: -1
// gives -1, then 9, then 9; 10 gives 0, then 10, then 0.
int Wrap(int digit) { return (digit % 10 + 10) % 10; }
}  // namespace

void DistributionControl::Start() {
    Write();
    if (Database::Distribution::IsCompleted()) Hide();
    else Show();
}

void DistributionControl::Show() {
    if (auto* o = toShow.Get()) o->SetActive(true);
    if (auto* o = toHide.Get()) o->SetActive(false);
}

void DistributionControl::Hide() {
    if (auto* o = toShow.Get()) o->SetActive(false);
    if (auto* o = toHide.Get()) o->SetActive(true);
}

void DistributionControl::Write() {
    if (auto* t = AgeLeft.Get()) t->SetText(std::to_string(AgeLeftVal));
    if (auto* t = AgeRight.Get()) t->SetText(std::to_string(AgeRightVal));
}

void DistributionControl::AgeLeftUp() {
    engine::Tween::Restart(kLeftTweenId, true);
    AgeLeftVal = Wrap(AgeLeftVal + 1);
    Write();
}

void DistributionControl::AgeLeftDown() {
    engine::Tween::Restart(kLeftTweenId, true);
    AgeLeftVal = Wrap(AgeLeftVal - 1);
    Write();
}

void DistributionControl::AgeRightUp() {
    engine::Tween::Restart(kRightTweenId, true);
    AgeRightVal = Wrap(AgeRightVal + 1);
    Write();
}

void DistributionControl::AgeRightDown() {
    engine::Tween::Restart(kRightTweenId, true);
    AgeRightVal = Wrap(AgeRightVal - 1);
    Write();
}

void DistributionControl::OnContinueClick() {
    Database::Distribution::SetIsCompleted(true);
    Database::Distribution::SetGDPR(true);
    Database::Distribution::SetCCPA(true);
    const int age = AgeLeftVal * 10 + AgeRightVal;
    // The comparison is strict: digits 1 and 3 give 13, which is stored as false, while 1 and 4
    // give 14, which is stored as true.
    Database::Distribution::SetCOPPA(age > 13);
    const bool older = Database::Distribution::COPPA();
    Analytics::SetUserProperty("user_coppa", older ? "OlderThan13" : "YoungerThan13");
    engine::Log::Error("age: ", age);
    engine::Log::Error("Database.Distribution.COPPA: ", older ? "True" : "False");
    Hide();
    // Runs last, so a start routine that checks the completion flag already finds it set and the
    // entry hidden.
    if (onContinue) onContinue();
}

void DistributionControl::OnPrivacyClick() {
    const std::string link = engine::Settings::GetString("links.privacy");
    if (link.empty()) {
        engine::Log::Error("Consent: no privacy page is set (links.privacy)");
        return;
    }
    engine::Services::Urls().Open(link, {});
}

}  // namespace ProjectNembra
