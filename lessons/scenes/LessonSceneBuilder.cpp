/*
 * Turns a lesson file and the palette and style catalogues into a running scene. Build reads the
 * file first, then has the local helpers make the camera, music, corners and UI, which come back
 * as raw pointers. Wire and the branches of Build copy these into one of three lesson controllers
 * while its object is still inactive; switching that object on is the last step and starts the
 * lesson. Build also fills the shared Gaming registry with the touch selector and, if none is set
 * yet, the palette. Register ties the scene names to Build, so it has to run before a lesson is
 * loaded by name.
 */
#include "lessons/scenes/LessonSceneBuilder.h"

#include <cmath>
#include <memory>

#include "core/registry/Gaming.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchSelector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "lessons/frame/LearningBackgroundSound.h"
#include "lessons/hand/LearnOrbits.h"
#include "lessons/hand/NotifyCorners.h"
#include "lessons/scenes/CornerGlow.h"
#include "lessons/scenes/HandBuilder.h"
#include "lessons/scenes/LessonFile.h"
#include "lessons/steps/LevelScenerio_01.h"
#include "lessons/steps/LevelScenerio_02.h"
#include "lessons/steps/LevelScenerio_03.h"
#include "play/flow/LevelDesigner.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/scenes/MenuBackground.h"
#include "play/sound/ButtonClickSound.h"
#include "play/sound/SoundScene.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyleOrganizer.h"

namespace ProjectNembra {

using engine::Object;
using engine::Vec2;

namespace {

constexpr const char* kPaletteCatalogue = "catalogues/palettes.json";
constexpr const char* kStyleCatalogue = "catalogues/styles.json";
constexpr int kBackgroundOrder = -100;
constexpr int kCornerOrder = 90;
constexpr int kFadeOrder = 100;
// The view is 9:16: its half width is this share of its half height.
constexpr float kAspect = 9.0f / 16.0f;

// The lessons are drawn in the first dark palette of the catalogue, as the launch is.
std::shared_ptr<const ColorPalette> LessonPalette() {
    const ColorOrganizer catalogue = ColorOrganizer::Load(kPaletteCatalogue);
    // Dark entries are tried before light ones and the first that loads wins: if the first dark
    // palette is unreadable and the second is good, the second is used. The fallback is reached
    // only when both lists are empty or nothing in them loads.
    for (const auto* list : {&catalogue.darkPalettes, &catalogue.lightPalettes})
        for (const ColorPath& entry : *list)
            if (auto p = ColorPalette::Load(entry.path)) return p;
    return ColorPalette::Fallback();
}

// Makes a big square for a parent camera at z -10: the local z of 10 puts it on world z 0. As a
// child it moves with the camera, so the shake does not shift it against the view. The order
// decides whether it lies at the back (-100) or over the corner glow (100).
engine::SpriteRenderer* Cover(Object& parent, const char* name, int order) {
    Object* o = Object::Create(name, parent.transform());
    o->transform().SetLocalPosition({0, 0, 10});
    o->transform().SetLocalScale({200, 200, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    SpriteDescription square = SpriteDescription::MakeShape(SpriteDescription::Shape::RoundedRect, "square");
    square.corner = 0;
    r->SetSprite(SpriteFactory::Get(square));
    r->SetSortingOrder(order);
    return r;
}

struct View {
    Object* camera = nullptr;
    engine::SpriteRenderer* fade = nullptr;
};

View Camera(engine::Scene& scene, Vec2 at, float size, const ColorPalette& palette) {
    View v;
    Object* o = Object::Create("Main Camera", &scene);
    o->SetTag("MainCamera");
    o->transform().SetPosition({at.x, at.y, -10});
    o->AddComponent<engine::Camera>()->SetOrthographicSize(size);
    Cover(*o, "Background", kBackgroundOrder)->gameObject().AddComponent<MenuBackground>();
    v.fade = Cover(*o, "Fade", kFadeOrder);
    // The alpha is forced to 1 so that the scene starts hidden whatever alpha the palette colour
    // has; the lesson controller uncovers it with FadeOutView.
    v.fade->SetColor(palette.backgroundFromColor.WithAlpha(1));
    v.camera = o;
    // The shake that Next and Skip restart: a short sideways tremble that settles.
    engine::Handle<Object> cam = o;
    // The rest position is taken once and each step of the tween sets an absolute position from
    // it, so restarting in the middle of a shake cannot make the camera drift.
    const engine::Vec3 rest = o->transform().Position();
    // It must outlive its first run to be restarted by id, hence no auto kill, and it is paused so
    // that building the scene does not shake it. The link and the handle tie it to the camera
    // object's life.
    engine::Tween::Float(
        0, 1, 0.4f,
        [cam, rest](float s) {
            // s * 6 * pi gives three full swings in the 0.4 s, and (1 - s) shrinks them: at s =
            // 1/12 the sine is 1 and the offset is 0.35 * 11/12, about 0.32. At s = 0 and s = 1
            // the offset is 0, so the shake starts and ends at rest.
            if (Object* c = cam.Get())
                c->transform().SetPosition({rest.x + 0.35f * std::sin(s * 6 * 3.14159265f) * (1 - s), rest.y, rest.z});
        })
        .SetId(LessonFrame::kCameraShakeId)
        .SetAutoKill(false)
        .SetUpdate(true)
        .SetLink(o->Watch())
        .Pause();
    return v;
}

LearningBackgroundSound* Music(engine::Scene& scene, bool playAtOnce) {
    Object* o = Object::Create("LessonMusic", &scene);
    // The object stays off while its parts are added, so that the source already has its clip,
    // volume and play-on-awake flag when it is switched on below.
    o->SetActive(false);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetVolume(0.6f);
    source->SetPlayOnAwake(playAtOnce);
    // The last entry of the music list is taken, so the list must not be empty. If the clip does
    // not load, the source is left without one and the lesson is still built.
    if (auto clip = engine::Resources::Load<engine::AudioClip>(SoundScene::MusicClips().back()))
        source->SetClip(std::move(clip));
    auto* music = o->AddComponent<LearningBackgroundSound>();
    o->SetActive(true);
    return music;
}

NotifyCorners* Corners(Object& camera, float size, const ColorPalette& palette) {
    Object* o = Object::Create("Corners", camera.transform());
    o->transform().SetLocalPosition({0, 0, 10});
    auto* shape = o->AddComponent<engine::SpriteShapeRenderer>();
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int m = 0; m < 2; ++m) {
        auto material = engine::Material::Create("CornerGlow " + std::to_string(m));
        material->SetColor(NotifyCorners::kColor1, engine::Color::Black());
        material->SetColor(NotifyCorners::kColor2, engine::Color::Black());
        materials.push_back(material);
    }
    shape->SetSharedMaterials(materials);
    auto* glow = o->AddComponent<CornerGlow>();
    glow->shape = shape;
    // Half width and half height of the view, so the four discs are centred on its corners and
    // only their inner quarters show. With a size of 20 they sit at x = +-11.25 and y = +-20 with
    // a scale of 12.
    const float w = size * kAspect, h = size;
    const Vec2 at[4] = {{-w, -h}, {w, -h}, {-w, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
        Object* c = Object::Create("Corner " + std::to_string(i), o->transform());
        c->transform().SetLocalPosition({at[i].x, at[i].y, 0});
        c->transform().SetLocalScale({size * 0.6f, size * 0.6f, 1});
        auto* r = c->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(SpriteFactory::Get(SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc)));
        // The discs start fully transparent; CornerGlow gets them, together with the shape, to
        // light them up.
        r->SetColor(engine::Color::Clear());
        r->SetSortingOrder(kCornerOrder);
        glow->corners[static_cast<size_t>(i)] = r;
    }
    auto* notify = o->AddComponent<NotifyCorners>();
    notify->spriteShape = shape;
    // A success colour with alpha 0 counts as not set and the UI colour takes its place. Either
    // way the alpha becomes 1, so the flash has a visible colour.
    notify->color = palette.SuccessColor.a > 0 ? palette.SuccessColor.WithAlpha(1) : palette.UIColor.WithAlpha(1);
    return notify;
}

// Pointers for the controller, gathered while the scene is built. Without NEXT, nextButton and
// clickAnimation stay null.
struct Ui {
    engine::UIText* text = nullptr;
    Object* skip = nullptr;
    engine::UIButton* skipButton = nullptr;
    engine::UIButton* nextButton = nullptr;
    Object* clickAnimation = nullptr;
    Object* raycast = nullptr;
};

Ui Interface(engine::Scene& scene, const ColorPalette& p, bool withNext) {
    Ui ui;
    // Under the buttons: swallows the touches of the satellites while the lesson talks.
    Object* blockHolder = UIBuilder::Holder("LessonTouchBlock", &scene);
    // Order 20 against the 30 of the lesson canvas: touches reach SKIP and NEXT first, and what
    // they leave is caught here. Raising this above 30 would block the buttons as well.
    Object& blockCanvas = UIBuilder::Canvas(*blockHolder, "TouchBlockCanvas", 20)->gameObject();
    auto* block = UIBuilder::Stretched(blockCanvas, "Block")->AddComponent<engine::UIImage>();
    // Invisible but still a raycast target, which is what makes it catch touches. The controller
    // lifts the block by switching off the canvas object, stored in ui.raycast.
    block->SetColor(engine::Color::Clear());
    block->SetRaycastTarget(true);
    ui.raycast = &blockCanvas;
    blockHolder->SetActive(true);

    Object* holder = UIBuilder::Holder(LessonSceneBuilder::kLessonCanvas, &scene);
    Object& canvas = UIBuilder::Canvas(*holder, "Canvas", 30)->gameObject();
    ui.text = UIBuilder::Text(canvas, "LessonText", {0, 690}, {960, 240}, "", 64, p.UIColor.WithAlpha(0), true);
    ui.text->SetWordWrapping(true);
    ui.text->SetRaycastTarget(false);
    UIBuilder::ButtonParts skip =
        UIBuilder::Button(canvas, "SkipButton", {390, 880}, {220, 84}, p.UIColor.WithAlpha(0.14f),
                          LessonSceneBuilder::kSkipLabel, 34, p.UIColor);
    skip.image->gameObject().AddComponent<ButtonClickSound>();
    ui.skip = &skip.image->gameObject();
    ui.skipButton = skip.button;
    // Hidden until the controller starts its talk. NEXT is not hidden, so it can be pressed while
    // the lines are still running.
    ui.skip->SetActive(false);
    if (withNext) {
        // The click hint: a ring breathing round NEXT once the talk is over.
        auto* ring = UIBuilder::Image(canvas, "ClickAnimation", {0, -760}, {500, 210}, p.UIColor.WithAlpha(0.5f),
                                      UIBuilder::RoundedSprite({500, 210}, 105));
        ring->SetRaycastTarget(false);
        engine::tweens::Scale(ring->transform(), 1.08f, 0.6f).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
        ui.clickAnimation = &ring->gameObject();
        ui.clickAnimation->SetActive(false);
        UIBuilder::ButtonParts next =
            UIBuilder::Button(canvas, "NextButton", {0, -760}, {440, 140}, p.UIColor.WithAlpha(1),
                              LessonSceneBuilder::kNextLabel, 60, p.backgroundFromColor.WithAlpha(1));
        next.image->gameObject().AddComponent<ButtonClickSound>();
        ui.nextButton = next.button;
    }
    holder->SetActive(true);
    return ui;
}

// Fills the fields that all three controllers inherit from LessonFrame. It has to run before the
// controller's object is switched on, because Awake already reads TargetZone and, in lessons 2 and
// 3, playerController.
void Wire(LessonFrame& c, const View& view, const LevelSceneBuilder::Parts& parts, const Ui& ui) {
    c.scenerioText = ui.text;
    c.fadeView = view.fade;
    c.playerController = parts.playerController;
    c.SkipButton = ui.skip;
    c.raycast = ui.raycast;
    c.TargetZone = parts.targetZone;
}

// Ties a button to a controller method through a handle, so a click that comes after the
// controller is gone does nothing. A null button is skipped, which lets callers pass one that was
// not built.
template <class C>
void OnClick(engine::UIButton* button, C* controller, void (C::*handler)()) {
    if (!button) return;
    engine::Handle<C> h = controller;
    button->OnClick().Add([h, handler] {
        if (C* c = h.Get()) (c->*handler)();
    });
}

}  // namespace

LessonFrame* LessonSceneBuilder::Build(engine::Scene& scene, const std::string& sceneName) {
    std::shared_ptr<const ColorPalette> palette = LessonPalette();
    // The backdrop and the painter's listeners read the registered palette; the main scene
    // registers its own later.
    if (!Gaming::colorPalette) Gaming::colorPalette = palette;
    LessonFile::Result file = LessonFile::Load(sceneName);
    if (!file) {
        // The minimum needed to show something while the splash loads: a camera at the origin with
        // its covers. No controller exists on this path, so the caller gets null.
        Camera(scene, {0, 0}, 20, *palette);
        engine::Log::Error("Lessons: ", sceneName, " cannot be built from its lesson file; going on to ",
                           LessonFrame::kSplashScene);
        engine::SceneManager::LoadSceneAsync(LessonFrame::kSplashScene, engine::LoadSceneMode::Single);
        return nullptr;
    }
    // Refers into `file`, which lives to the end of Build; the controllers take copies of the step
    // lists.
    const LessonData& lesson = *file.lesson;
    // Only lessons 1 and 3 are told apart by name; any other name whose file loads gets the
    // controller of lesson 2.
    const bool first = sceneName == LevelScenerio_01::kSceneName;
    const bool third = sceneName == LevelScenerio_03::kSceneName;

    const View view = Camera(scene, lesson.viewPosition, lesson.viewSize, *palette);
    // Only lesson 1 has its music start by itself; the controllers of lessons 2 and 3 call
    // PlayMusic in their Start.
    LearningBackgroundSound* music = Music(scene, first);
    LevelSceneBuilder::Parts parts = LevelSceneBuilder::BuildPlayArea(scene, lesson.layout);
    Gaming::touchSelector = parts.touchSelector;
    std::shared_ptr<const SceneStyle> style = SceneStyleOrganizer::Load(kStyleCatalogue).Get(0);
    if (LevelDesigner* painter = parts.painter) {
        painter->LevelId = 0;
        painter->ActivePalette = palette;
        painter->ActiveSceneStyle = style;
    }
    // The obstacles are off before the controller wakes; LevelScenerio_03::ShowObstacles switches
    // them on during the talk.
    if (third && parts.enviroment) parts.enviroment->SetActive(false);
    NotifyCorners* corners = Corners(*view.camera, lesson.viewSize, *palette);
    const auto satellite = [&](int i) -> Orbitor* {
        // Turns an index from the file into a satellite, or null when it is out of range. With two
        // satellites, 0 and 1 are found, while -1 and 2 give null.
        return i >= 0 && i < static_cast<int>(parts.satellites.size()) ? parts.satellites[static_cast<size_t>(i)]
                                                                       : nullptr;
    };
    // This `first` is the satellite to click and hides the bool of the same name inside the if
    // only. Without it no hand is built; the two helpers may be null.
    if (Orbitor* first = satellite(lesson.hand.FirstClickOrbit))
        HandBuilder::Build(scene, first, satellite(lesson.hand.HelperOrbit1), satellite(lesson.hand.HelperOrbit2),
                           false, *palette);
    const Ui ui = Interface(scene, *palette, !third);

    Object* o = Object::Create("Lesson", &scene);
    // Kept off until the controller's fields and click handlers are set. Switched on earlier,
    // Awake would register an empty target and Start would run a talk without lines.
    o->SetActive(false);
    LessonFrame* frame = nullptr;
    if (first) {
        auto* c = o->AddComponent<LevelScenerio_01>();
        Wire(*c, view, parts, ui);
        c->sceneStyle = style;
        c->notifyCorners = corners;
        c->ClickAnimation = ui.clickAnimation;
        c->firstScenerios = lesson.firstSteps;
        c->secondScenerios = lesson.steps;
        OnClick(ui.nextButton, c, &LevelScenerio_01::NextButtonClicked);
        OnClick(ui.skipButton, c, &LevelScenerio_01::SkipButtonClicked);
        frame = c;
    } else if (third) {
        auto* c = o->AddComponent<LevelScenerio_03>();
        Wire(*c, view, parts, ui);
        c->mineBgSound = music;
        c->obstacles = parts.enviroment;
        c->firstScenerios = lesson.steps;
        OnClick(ui.skipButton, c, &LevelScenerio_03::SkipButtonClicked);
        frame = c;
    } else {
        auto* c = o->AddComponent<LevelScenerio_02>();
        Wire(*c, view, parts, ui);
        c->mineBgSound = music;
        c->ClickAnimation = ui.clickAnimation;
        c->firstScenerios = lesson.steps;
        OnClick(ui.nextButton, c, &LevelScenerio_02::NextButtonClicked);
        OnClick(ui.skipButton, c, &LevelScenerio_02::SkipButtonClicked);
        frame = c;
    }
    // Nothing may be wired after this point, as the controller can wake as soon as its object is
    // on.
    o->SetActive(true);
    return frame;
}

void LessonSceneBuilder::BuildLearningSound(engine::Scene& scene) { SoundScene::Build(scene, false); }

void LessonSceneBuilder::Register() {
    SoundScene::Register();
    HandBuilder::RegisterForLevel1();
    // The lambda keeps only the pointer, which is fine because the names are constants that last
    // as long as the program. The controller that Build returns is dropped here.
    for (const char* name : {LevelScenerio_01::kSceneName, LevelScenerio_02::kSceneName, LevelScenerio_03::kSceneName})
        engine::SceneManager::Register(name, [name](engine::Scene& scene) { Build(scene, name); });
    engine::SceneManager::Register(LessonFrame::kLearningSound, &BuildLearningSound);
}

}  // namespace ProjectNembra
