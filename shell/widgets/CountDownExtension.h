#pragma once
// A countdown shown as a number of whole seconds and a fill. A countdown from n seconds
// takes n x 1.2 s; the fill is the remaining share and onComplete runs once at its end.
// Switching the component off or destroying it ends the countdown without completing it.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class CountDownExtension : public engine::Component {
public:
    static constexpr float kSecondsPerCount = 1.2f;

    engine::Handle<engine::UIImage> slider;
    engine::Handle<engine::UIText> val;
    engine::TweenRef t;

    // Replaces any running countdown (whose onComplete then never runs). A start of 0 or
    // less has nothing to count: the view shows 0 at once and onComplete runs right away.
    void StartCounting(float from, std::function<void()> onComplete);
    // Each acts only while a countdown runs.
    void Pause();
    void Resume();
    void Kill();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowValue(float x, float from);
};

}  // namespace ProjectNembra
