#pragma once
// The first-run age and consent screen. The player sets a two-digit age (18 at first)
// with up and down buttons that wrap 9 -> 0 and 0 -> 9, may open the privacy page, and
// presses Continue: the consent flags are stored (IsCompleted, GDPR, CCPA; COPPA is "the
// player is older than 13"), the age band goes to analytics as the user property
// "user_coppa", the screen hides and the splash is resumed. Once completed the screen
// never shows again.
//
// The splash it resumes belongs to the shell, above this layer, so the scene hands the
// resume in as onContinue instead of a reference to the splash. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class DistributionControl : public engine::Component {
public:
    static constexpr const char* kLeftTweenId = "DistAgeLeft";
    static constexpr const char* kRightTweenId = "DistAgeRight";

    // Runs the splash's start routine again (set by the scene).
    std::function<void()> onContinue;
    engine::Handle<engine::Object> toShow;
    engine::Handle<engine::Object> toHide;
    engine::Handle<engine::UIText> AgeLeft;
    engine::Handle<engine::UIText> AgeRight;
    std::int32_t AgeLeftVal = 1;
    std::int32_t AgeRightVal = 8;

    void Show();
    void Hide();
    void AgeLeftUp();
    void AgeLeftDown();
    void AgeRightUp();
    void AgeRightDown();
    void OnContinueClick();
    void OnPrivacyClick();

protected:
    void Start() override;

private:
    void Write();
};

}  // namespace ProjectNembra
