/*
 * Builds the launch's two scenes in code and registers a builder for each under its scene name.
 * Both scenes start from the same palette, camera and backdrop, then add their own texts and bars.
 * The splash scene holds two views on one canvas, and its consent component is given both so that
 * it can show one and hide the other. The buttons call into that component, whose continue
 * callback starts the splash routine. Controllers are created on switched-off objects and switched
 * on last, once the fields and callbacks they use have been set.
 */
#include "play/scenes/LaunchScenesBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "services/consent/DistributionControl.h"
#include "shell/launch/FirstScene.h"
#include "shell/launch/SplashScene.h"
#include "shell/popups/AlertDialog.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Object;

namespace {

// The palette the launch is drawn in: the first dark one of the catalogue.
const ColorPalette& LaunchPalette() {
    // Worked out on the first call and then kept for the rest of the run, so both scenes share one
    // palette and the reference returned below stays valid. Entries that fail to load are skipped;
    // the fallback is used when no dark entry loads.
    static std::shared_ptr<const ColorPalette> palette = [] {
        const ColorOrganizer catalogue = ColorOrganizer::Load("catalogues/palettes.json");
        for (const ColorPath& entry : catalogue.darkPalettes)
            if (auto p = ColorPalette::Load(entry.path)) return p;
        return ColorPalette::Fallback();
    }();
    return *palette;
}

void Camera(engine::Scene& scene) {
    Object* o = Object::Create("Main Camera", &scene);
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 0, -10});
    o->AddComponent<engine::Camera>()->SetOrthographicSize(20);
}

// The full-screen backdrop and the game's name.
void Backdrop(Object& canvas, const ColorPalette& p) {
    auto* back = UIBuilder::Stretched(canvas, "Backdrop")->AddComponent<engine::UIImage>();
    back->SetColor(p.backgroundFromColor.WithAlpha(1));
    // The backdrop covers the whole screen, so it is kept out of the touch tests and cannot take a
    // press.
    back->SetRaycastTarget(false);
}

void Title(Object& parent, const ColorPalette& p, float y) {
    UIBuilder::Text(parent, "Title", {0, y}, {900, 200}, "NEMBRA", 150, p.UIColor, true);
}

// A bar: a dim track with a fill over it; returns the fill.
engine::UIImage* Bar(Object& parent, const std::string& name, engine::Vec2 at, const ColorPalette& p) {
    const engine::Vec2 size{640, 28};
    // Made before the fill, with the same place, size and rounding, so that the fill lies over it
    // and hides exactly the part that is done.
    UIBuilder::Image(parent, name + "Track", at, size, p.UIColor.WithAlpha(0.18f), UIBuilder::RoundedSprite(size, 14));
    auto* fill = UIBuilder::Image(parent, name, at, size, p.UIColor, UIBuilder::RoundedSprite(size, 14));
    fill->SetType(engine::UIImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillOrigin(engine::FillOrigin::Left);
    // The bar starts empty. Whoever holds the returned image drives this amount: 0.5 shows the
    // left 320 of the 640 units.
    fill->SetFillAmount(0);
    return fill;
}

// A round button with a label.
engine::UIButton* RoundButton(Object& parent, const std::string& name, engine::Vec2 at, const std::string& label,
                              const ColorPalette& p) {
    auto parts = UIBuilder::Button(parent, name, at, {150, 110}, p.UIColor.WithAlpha(0.16f), label, 60, p.UIColor);
    return parts.button;
}

}  // namespace

FirstScene* LaunchScenesBuilder::BuildFirst(engine::Scene& scene) {
    const ColorPalette& p = LaunchPalette();
    Camera(scene);
    Object* holder = UIBuilder::Holder("LaunchCanvas", &scene);
    Object& canvas = UIBuilder::Canvas(*holder, "Canvas", 0)->gameObject();
    Backdrop(canvas, p);
    Title(canvas, p, 120);
    Object* bar = UIBuilder::Element(canvas, "LoadingBar", {0, -200}, {700, 120});
    UIBuilder::Text(*bar, "Caption", {0, 50}, {700, 50}, "Updating...", 36, p.UIColor.WithAlpha(0.7f));
    // This bar is not driven from here; it is drawn half full and stays hidden until the first
    // scene's controller has a use for it.
    Bar(*bar, "Fill", {0, -10}, p)->SetFillAmount(0.5f);
    bar->SetActive(false);
    holder->SetActive(true);

    Object* o = Object::Create(FirstScene::kSceneName, &scene);
    // Switched off before the component is added, so that FirstScene wakes at the switch-on below
    // with its bar and version code already filled in.
    o->SetActive(false);
    auto* first = o->AddComponent<FirstScene>();
    first->LoadingBar = bar;
    first->BundleVersionCode = engine::Settings::GetInt("bundleVersionCode", 18);
    o->SetActive(true);
    return first;
}

LaunchScenesBuilder::SplashParts LaunchScenesBuilder::BuildSplash(engine::Scene& scene) {
    const ColorPalette& p = LaunchPalette();
    // Plain pointers to the two controllers for the caller. The scene's objects own them, so they
    // must not be used after the scene is gone.
    SplashParts parts;
    Camera(scene);
    Object* holder = UIBuilder::Holder("SplashCanvas", &scene);
    Object& canvas = UIBuilder::Canvas(*holder, "Canvas", 0)->gameObject();
    Backdrop(canvas, p);

    // The splash itself.
    Object* splashView = UIBuilder::Stretched(canvas, "Splash");
    Title(*splashView, p, 120);
    UIBuilder::Text(*splashView, "Line", {0, -10}, {900, 60}, "pull your way through", 40, p.UIColor.WithAlpha(0.6f));
    engine::UIImage* fill = Bar(*splashView, "Bar", {0, -260}, p);

    // The age and consent screen.
    Object* consentView = UIBuilder::Stretched(canvas, "Consent");
    UIBuilder::Text(*consentView, "Title", {0, 560}, {900, 110}, "HOW OLD ARE YOU?", 76, p.UIColor, true);
    UIBuilder::Text(*consentView, "Why", {0, 440}, {860, 110},
                    "We ask once, to keep the game and its ads right for your age.", 38, p.UIColor.WithAlpha(0.7f));
    UIBuilder::Image(*consentView, "AgePlate", {0, 40}, {520, 300}, p.UIColor.WithAlpha(0.08f),
                     UIBuilder::RoundedSprite({520, 300}, 48));
    // The two digits are separate texts that together read 18 at the start. Each has its own pair
    // of up and down buttons, placed at the same x of -110 or 110.
    engine::UIText* left = UIBuilder::Text(*consentView, "AgeLeft", {-110, 40}, {200, 260}, "1", 220, p.UIColor, true);
    engine::UIText* right = UIBuilder::Text(*consentView, "AgeRight", {110, 40}, {200, 260}, "8", 220, p.UIColor, true);
    engine::UIButton* leftUp = RoundButton(*consentView, "AgeLeftUp", {-110, 300}, "+", p);
    engine::UIButton* leftDown = RoundButton(*consentView, "AgeLeftDown", {-110, -220}, "-", p);
    engine::UIButton* rightUp = RoundButton(*consentView, "AgeRightUp", {110, 300}, "+", p);
    engine::UIButton* rightDown = RoundButton(*consentView, "AgeRightDown", {110, -220}, "-", p);
    // The button's plate is fully transparent, so only its label is seen.
    auto privacy = UIBuilder::Button(*consentView, "Privacy", {0, -400}, {560, 90}, p.UIColor.WithAlpha(0.0f),
                                     "Privacy Policy", 40, p.UIColor.WithAlpha(0.8f));
    auto go = UIBuilder::Button(*consentView, "Continue", {0, -580}, {600, 150}, p.ErrorColor.WithAlpha(1), "CONTINUE",
                                68, engine::Color::White());

    Object* controllerObject = Object::Create(SplashScene::kSceneName, &scene);
    // Off until the end of this method: both components added here need their fields, and the
    // consent needs its callback, before they wake.
    controllerObject->SetActive(false);
    auto* splash = controllerObject->AddComponent<SplashScene>();
    splash->proceduralImage = fill;
    auto* consent = controllerObject->AddComponent<DistributionControl>();
    consent->toShow = consentView;
    consent->toHide = splashView;
    consent->AgeLeft = left;
    consent->AgeRight = right;
    // Held as a handle and looked up at the time of the call, so a continue that comes after the
    // splash is gone does nothing.
    engine::Handle<SplashScene> splashHandle = splash;
    consent->onContinue = [splashHandle] {
        if (SplashScene* s = splashHandle.Get()) s->StartRoutine();
    };
    // The six button callbacks below share this handle for the same reason: a click finds the
    // consent component again or is ignored.
    engine::Handle<DistributionControl> c = consent;
    leftUp->OnClick().Add([c] {
        if (auto* d = c.Get()) d->AgeLeftUp();
    });
    leftDown->OnClick().Add([c] {
        if (auto* d = c.Get()) d->AgeLeftDown();
    });
    rightUp->OnClick().Add([c] {
        if (auto* d = c.Get()) d->AgeRightUp();
    });
    rightDown->OnClick().Add([c] {
        if (auto* d = c.Get()) d->AgeRightDown();
    });
    privacy.button->OnClick().Add([c] {
        if (auto* d = c.Get()) d->OnPrivacyClick();
    });
    go.button->OnClick().Add([c] {
        if (auto* d = c.Get()) d->OnContinueClick();
    });
    // The digits' press animations: a short pop that the digit buttons restart by id.
    for (auto [digit, id] :
         {std::pair{left, DistributionControl::kLeftTweenId}, std::pair{right, DistributionControl::kRightTweenId}}) {
        // The tween's setter keeps a handle too, so it skips the scaling when the digit no longer
        // exists.
        engine::Handle<engine::UIText> d = digit;
        // The start value is a fixed 1.2 and not the digit's present scale, so a restart in the
        // middle of a pop begins at full size again. OutBack runs a little past the end value, so
        // the digit dips just under 1 before it settles. Auto-kill is off because a finished tween
        // has to remain for the next restart.
        engine::Tween::To<float>([] { return 1.2f; },
                                 [d](float s) {
                                     if (auto* t = d.Get()) t->transform().SetLocalScale({s, s, 1});
                                 },
                                 1.0f, 0.25f)
            .SetId(id)
            .SetEase(engine::Ease::OutBack)
            .SetAutoKill(false)
            .SetLink(digit->Watch())
            .Pause();
    }
    // Shown only once the consent check at start has decided.
    consentView->SetActive(false);
    splashView->SetActive(false);

    // The palette is passed by address, which stays valid because LaunchPalette keeps it for the
    // whole run.
    AlertDialog::Build(&p, &scene);
    // The canvas goes on first and the controllers after it, so that they wake when the views they
    // switch are in place.
    holder->SetActive(true);
    controllerObject->SetActive(true);
    parts.splash = splash;
    parts.consent = consent;
    return parts;
}

void LaunchScenesBuilder::Register() {
    // The builder runs when the scene manager loads the scene, not here. The returned pointers are
    // dropped, since the scene owns what was built.
    engine::SceneManager::Register(FirstScene::kSceneName, [](engine::Scene& scene) { BuildFirst(scene); });
    engine::SceneManager::Register(SplashScene::kSceneName, [](engine::Scene& scene) { BuildSplash(scene); });
}

}  // namespace ProjectNembra
