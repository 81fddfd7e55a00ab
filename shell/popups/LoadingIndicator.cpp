/*
 * Runs a full-screen spinner that a caller shows and hides, with a timer as the fallback when Hide
 * is not called. Show turns the objects on and arms the timer, Update turns the arc while
 * isVisible is true, and Hide turns the objects off and stops the timer. The timer calls the same
 * Hide, so both ways of closing leave the same state.
 */
#include "shell/popups/LoadingIndicator.h"

#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/video/Sprite.h"
#include "shell/popups/Interface.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

namespace {
constexpr float kSpinDegreesPerSecond = 300.0f;
}

void LoadingIndicator::Awake() { Interface::Indicator = this; }

void LoadingIndicator::Show() {
    if (isVisible) return;
    if (_canvas) _canvas->SetActive(true);
    isVisible = true;
    if (root) root->SetActive(true);
    if (delay.IsActive()) delay.Kill();
    // The callback holds a handle and tests it, so it does not call Hide on a spinner that has
    // been destroyed.
    engine::Handle<LoadingIndicator> self(this);
    delay = engine::Tween::DelayedCall(kAutoHideSeconds, [self] {
                if (self) self->Hide();
            }).SetLink(gameObject().Watch());
}

void LoadingIndicator::Hide() {
    if (!isVisible) return;
    if (_canvas) _canvas->SetActive(false);
    isVisible = false;
    if (root) root->SetActive(false);
    // A timer left running would cut a later showing short: hidden at 1 s and shown again at 2 s,
    // the spinner would vanish at 4 s, after only 2 s.
    if (delay.IsActive()) delay.Kill();
}

void LoadingIndicator::Update() {
    if (!isVisible || !spinner) return;
    engine::Transform& t = spinner->transform();
    // Unscaled time keeps the arc turning when game time is slowed or stopped. At 60 frames per
    // second a step is 5 degrees, and a full turn takes 1.2 s.
    t.SetLocalRotation(t.LocalRotation() - kSpinDegreesPerSecond * engine::Time::UnscaledDeltaTime());
}

LoadingIndicator* LoadingIndicator::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    engine::Object* holder = UIBuilder::Holder("LoadingIndicator", scene);
    auto* canvas = UIBuilder::Canvas(*holder, "LoadingCanvas", 250);
    engine::Object& c = canvas->gameObject();

    engine::Object* rootObject = UIBuilder::Stretched(c, "Root");
    UIBuilder::Stretched(*rootObject, "Dim")->AddComponent<engine::UIImage>()->SetColor({0, 0, 0, 0.55f});
    UIBuilder::Image(*rootObject, "Track", {0, 0}, {220, 220}, p.UIColor.WithAlpha(0.2f), engine::Sprite::Ring(96, 12));
    auto* arc = UIBuilder::Image(*rootObject, "Spinner", {0, 0}, {220, 220}, p.SuccessColor.WithAlpha(1),
                                 engine::Sprite::Ring(96, 12));
    arc->SetType(engine::UIImageType::Filled);
    arc->SetFillMethod(engine::FillMethod::Radial360);
    arc->SetFillOrigin(engine::FillOrigin::Top);
    // 0.3 of the circle is an arc of 108 degrees; a closed ring would not be seen to turn.
    arc->SetFillAmount(0.3f);
    arc->SetRaycastTarget(false);

    auto* indicator = holder->AddComponent<LoadingIndicator>();
    indicator->_canvas = &c;
    indicator->root = rootObject;
    indicator->spinner = &arc->gameObject();

    rootObject->SetActive(false);
    c.SetActive(false);
    holder->SetActive(true);
    return indicator;
}

}  // namespace ProjectNembra
