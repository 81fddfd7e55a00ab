#include "play/scenes/MainSceneBuilder.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/PostEffects.h"
#include "engine/video/SpriteRenderer.h"
#include "play/flow/GameManager.h"
#include "play/flow/Levels.h"
#include "play/player/OrbitDots.h"
#include "play/scenes/MenuBackground.h"
#include "play/scenes/MenuTopBlock.h"
#include "play/scenes/OrbitDotsRow.h"
#include "play/sound/ButtonClickSound.h"
#include "shell/AfterGameUI.h"
#include "shell/AlertDialog.h"
#include "shell/IButton.h"
#include "shell/LoadingIndicator.h"
#include "shell/LoadingWithText.h"
#include "shell/ScoreSlider.h"
#include "shell/UIBuilder.h"
#include "themes/ColorOrganizer.h"
#include "themes/ColorPalette.h"
#include "themes/SceneStyleOrganizer.h"
#include "themes/looks/SpriteFactory.h"

namespace ProjectNembra {

using engine::Object;

namespace {

constexpr const char* kPlayerIndicatorName = "PlayerIndicator";

// A plain square sprite stretched over more than any view of the levels' lens shows.
engine::SpriteRenderer* Cover(Object& parent, const char* name, int order) {
    Object* o = Object::Create(name, parent.transform());
    o->transform().SetLocalPosition({0, 0, 0});
    o->transform().SetLocalScale({200, 200, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    SpriteDescription square = SpriteDescription::MakeShape(SpriteDescription::Shape::RoundedRect, "square");
    square.corner = 0;
    r->SetSprite(SpriteFactory::Get(square));
    r->SetSortingOrder(order);
    return r;
}

// The first dark palette of the catalogue, else the built-in one.
std::shared_ptr<const ColorPalette> FirstPalette(const ColorOrganizer& catalogue) {
    for (const auto* list : {&catalogue.darkPalettes, &catalogue.lightPalettes})
        for (const ColorPath& entry : *list)
            if (auto p = ColorPalette::Load(entry.path)) return p;
    return ColorPalette::Fallback();
}

// The pull-dot row under the score bar: the player's marker, then one dot per satellite.
OrbitDots* DotsRow(engine::Scene& scene, const ColorPalette& palette) {
    Object* holder = Object::Create("OrbitDots", &scene);
    auto* dots = holder->AddComponent<OrbitDots>();
    dots->Dots.assign(MainSceneBuilder::kDotCount, dots->DefaultColor);
    auto* view = holder->AddComponent<OrbitDotsRow>();
    view->dots = dots;
    engine::UICanvas* canvas = UIBuilder::Canvas(*holder, "OrbitDotsCanvas", 45);
    Object& c = canvas->gameObject();
    constexpr float kY = 800, kDot = 34, kStep = 52;
    const int n = MainSceneBuilder::kDotCount;
    const engine::Vec2 pill{kStep * (n + 1) + 28, kDot + 26};
    view->background = UIBuilder::Image(c, "DotsBackground", {0, kY}, pill, palette.ContrastHigh.WithAlpha(0.2f),
                                        UIBuilder::RoundedSprite(pill, pill.y / 2));
    const float left = -kStep * n / 2;
    SpriteDescription disc = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle, "dot");
    SpriteDescription ring = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring, "player marker");
    ring.thickness = 0.3f;
    UIBuilder::Image(c, kPlayerIndicatorName, {left, kY}, {kDot, kDot}, palette.UIColor, SpriteFactory::Get(ring));
    for (int i = 0; i < n; ++i)
        view->images.emplace_back(UIBuilder::Image(c, "Dot " + std::to_string(i), {left + kStep * (i + 1), kY},
                                                   {kDot, kDot}, palette.UIColor, SpriteFactory::Get(disc)));
    // The row only shows; touches go through it to the satellites.
    for (engine::UIImage* image : c.GetComponentsInChildren<engine::UIImage>(true)) image->SetRaycastTarget(false);
    view->row = &c;
    c.SetActive(false);
    return dots;
}

// Every button of the scene clicks: the sound scene wires the clip in.
void ClickSounds(engine::Scene& scene) {
    ButtonClickSound::iButtonLink.find = [](Object& o) {
        return engine::Handle<ZelkoraAddOns::IButton>(o.GetComponent<ZelkoraAddOns::IButton>());
    };
    ButtonClickSound::iButtonLink.interactable = [](const ZelkoraAddOns::IButton& b) { return b.interactable; };
    for (const auto& o : scene.Objects()) {
        if (o->GetComponent<ButtonClickSound>()) continue;
        if (o->GetComponent<engine::UIButton>() || o->GetComponent<ZelkoraAddOns::IButton>())
            o->AddComponent<ButtonClickSound>();
    }
}

}  // namespace

MainSceneBuilder::Parts MainSceneBuilder::Build(engine::Scene& scene) {
    Parts parts;

    // The camera, its backdrop and the fade view.
    Object* camObject = Object::Create("Main Camera", &scene);
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kLens);
    camObject->AddComponent<engine::CameraBrain>();
    camObject->AddComponent<engine::PostEffects>();
    parts.camera = cam;
    parts.background = Cover(*camObject, "Background", kBackgroundOrder);
    parts.background->gameObject().AddComponent<MenuBackground>();
    parts.fade = Cover(*camObject, "Fade", kFadeOrder);
    parts.fade->gameObject().SetActive(false);

    // The controller, built switched off so that it wakes with its fields filled.
    Object* gmObject = Object::Create("GameManager", &scene);
    gmObject->SetActive(false);
    auto* gm = gmObject->AddComponent<GameManager>();
    gm->ColorOrganizer = ColorOrganizer::Load(kPaletteCatalogue);
    gm->SceneStyleOrganizer = SceneStyleOrganizer::Load(kStyleCatalogue);
    gm->ActivePalette = FirstPalette(gm->ColorOrganizer);
    gm->LevelManager = Levels::Load().LevelList;
    gm->fadeObject = parts.fade;
    parts.gameManager = gm;
    const ColorPalette& palette = *gm->ActivePalette;

    // The menu: the level's title and the Play button.
    Object* menu = UIBuilder::Holder("MainMenu", &scene);
    engine::UICanvas* canvas = UIBuilder::Canvas(*menu, "MainMenuCanvas", 10);
    Object& canvasObject = canvas->gameObject();
    parts.levelText = UIBuilder::Text(canvasObject, "LevelText", {0, 640}, {960, 120}, "", 64, palette.UIColor, true);
    // Between the level's hint and the centre waiting below it, clear of both.
    UIBuilder::ButtonParts play =
        UIBuilder::Button(canvasObject, "PlayButton", {0, -300}, {520, 150}, palette.backgroundToColor.WithAlpha(0.2f),
                          kPlayLabel, 72, palette.UIColor);
    play.button->OnClick().Add([] {
        if (GameManager* g = GameManager::Instance.Get()) g->PlayButtonClicked(false);
    });
    parts.mainMenuCanvas = &canvasObject;
    parts.playButton = &play.image->gameObject();
    gm->mainMenuCanvas = parts.mainMenuCanvas;
    gm->playButton = parts.playButton;
    gm->levelText = parts.levelText;
    menu->SetActive(true);

    // The HUD and the views the level flow and the shell open.
    parts.orbitDots = DotsRow(scene, palette);
    parts.scoreBar = ScoreSlider::Build(&scene);
    parts.afterGame = AfterGameUI::Build(&palette, &scene);
    // The menu's top block hides with the menu's canvas while an attempt runs.
    if (engine::Object* logo = parts.afterGame ? parts.afterGame->DefaultLogo.Get() : nullptr) {
        if (engine::Transform* top = logo->transform().Parent()) {
            auto* follow = menu->AddComponent<MenuTopBlock>();
            follow->topBlock = &top->gameObject();
            follow->menuCanvas = parts.mainMenuCanvas;
            follow->afterGameView = parts.afterGame->uiView;
        }
    }
    AlertDialog::Build(&palette, &scene);
    LoadingIndicator::Build(&palette, &scene);
    LoadingWithText::Build(&palette, &scene);

    ClickSounds(scene);
    gmObject->SetActive(true);
    return parts;
}

void MainSceneBuilder::Register() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene& scene) { Build(scene); });
}

}  // namespace ProjectNembra
