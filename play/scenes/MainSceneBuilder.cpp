/*
 * Builds the whole main scene in code: camera and backdrop, menu, settings panel, HUD, after-game
 * view, pop-ups, level list and style market. The GameManager object is created first but switched
 * off, the interface is built from its palette and wired to it, and it is switched on as the last
 * step. Buttons and callbacks do not keep the manager's pointer: they look up
 * GameManager::Instance when they run, or hold a handle to their panel, and do nothing if the
 * target is gone. The painter and the click sounds come near the end because they work on what has
 * been built by then.
 */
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
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "play/flow/GameManager.h"
#include "play/flow/Levels.h"
#include "play/flow/PlayHooks.h"
#include "play/player/OrbitDots.h"
#include "play/scenes/GiftViewBuilder.h"
#include "play/scenes/MenuBackground.h"
#include "play/scenes/MenuPaint.h"
#include "play/scenes/MenuStats.h"
#include "play/scenes/MenuTopBlock.h"
#include "play/scenes/OrbitDotsRow.h"
#include "play/sound/ButtonClickSound.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/aftergame/ScoreSlider.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/levels/LevelListController.h"
#include "shell/market/MarketController.h"
#include "shell/market/panel/SkinEarnings.h"
#include "shell/menu/MainMenuController.h"
#include "shell/menu/MainMenuStyle.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "shell/rating/StarsPopup.h"
#include "shell/widgets/IButton.h"
#include "shell/widgets/Socials.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyleOrganizer.h"

namespace ProjectNembra {

using engine::Object;

namespace {

constexpr const char* kPlayerIndicatorName = "PlayerIndicator";

// A plain square sprite stretched over more than any view of the levels' lens shows.
engine::SpriteRenderer* Cover(Object& parent, const char* name, int order) {
    // As a child of the parent, here the camera, the sprite moves with the view and never needs
    // repositioning.
    Object* o = Object::Create(name, parent.transform());
    o->transform().SetLocalPosition({0, 0, 0});
    o->transform().SetLocalScale({200, 200, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    SpriteDescription square = SpriteDescription::MakeShape(SpriteDescription::Shape::RoundedRect, "square");
    // No corner radius turns the rounded rectangle into a plain square, so stretching it 200 times
    // shows no rounded corners at the edges.
    square.corner = 0;
    r->SetSprite(SpriteFactory::Get(square));
    // Both covers share one position and size, so the sorting order alone puts one behind the
    // level and the other in front of it.
    r->SetSortingOrder(order);
    return r;
}

// The first dark palette of the catalogue, else the built-in one.
std::shared_ptr<const ColorPalette> FirstPalette(const ColorOrganizer& catalogue) {
    // The light list is tried after the dark one, and an entry that fails to load is passed over.
    // The built-in palette is reached only when neither list yields one.
    for (const auto* list : {&catalogue.darkPalettes, &catalogue.lightPalettes})
        for (const ColorPath& entry : *list)
            if (auto p = ColorPalette::Load(entry.path)) return p;
    return ColorPalette::Fallback();
}

// The pull-dot row under the score bar: the player's marker, then one dot per satellite.
OrbitDots* DotsRow(engine::Scene& scene, const ColorPalette& palette) {
    Object* holder = Object::Create("OrbitDots", &scene);
    auto* dots = holder->AddComponent<OrbitDots>();
    // One entry per dot, so Dots has the same length as the images made below.
    dots->Dots.assign(MainSceneBuilder::kDotCount, dots->DefaultColor);
    auto* view = holder->AddComponent<OrbitDotsRow>();
    view->dots = dots;
    engine::UICanvas* canvas = UIBuilder::Canvas(*holder, "OrbitDotsCanvas", 45);
    Object& c = canvas->gameObject();
    constexpr float kY = 800, kDot = 34, kStep = 52;
    const int n = MainSceneBuilder::kDotCount;
    // The marker and the n dots take n + 1 steps, plus 28 of padding. With n = 3 the pill would be
    // 52 * 4 + 28 = 236 wide and 34 + 26 = 60 high, and half that height as corner radius gives it
    // round ends.
    const engine::Vec2 pill{kStep * (n + 1) + 28, kDot + 26};
    view->background = UIBuilder::Image(c, "DotsBackground", {0, kY}, pill, palette.ContrastHigh.WithAlpha(0.2f),
                                        UIBuilder::RoundedSprite(pill, pill.y / 2));
    // Centres the row on x = 0. With n = 3 the marker would stand at -78 and the dots at -26, 26
    // and 78.
    const float left = -kStep * n / 2;
    SpriteDescription disc = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle, "dot");
    SpriteDescription ring = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring, "player marker");
    ring.thickness = 0.3f;
    // The marker is not added to view->images, so index i there stays the same dot as index i in
    // Dots.
    UIBuilder::Image(c, kPlayerIndicatorName, {left, kY}, {kDot, kDot}, palette.UIColor, SpriteFactory::Get(ring));
    for (int i = 0; i < n; ++i)
        view->images.emplace_back(UIBuilder::Image(c, "Dot " + std::to_string(i), {left + kStep * (i + 1), kY},
                                                   {kDot, kDot}, palette.UIColor, SpriteFactory::Get(disc)));
    // The row only shows; touches go through it to the satellites.
    for (engine::UIImage* image : c.GetComponentsInChildren<engine::UIImage>(true)) image->SetRaycastTarget(false);
    // The row view gets the canvas object, not the holder. Only the canvas is switched off, so the
    // components on the holder stay active while nothing is drawn.
    view->row = &c;
    c.SetActive(false);
    return dots;
}

// Every button of the scene clicks: the sound scene wires the clip in.
void ClickSounds(engine::Scene& scene) {
    // ButtonClickSound reaches the shell's button type through these two functions. They are
    // static and capture nothing, so they stay valid after this scene is gone.
    ButtonClickSound::iButtonLink.find = [](Object& o) {
        return engine::Handle<ZelkoraAddOns::IButton>(o.GetComponent<ZelkoraAddOns::IButton>());
    };
    ButtonClickSound::iButtonLink.interactable = [](const ZelkoraAddOns::IButton& b) { return b.interactable; };
    for (const auto& o : scene.Objects()) {
        // An object that already has the component is skipped, so that it does not click twice.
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
    // The camera looks on from z = -10 at the level plane. With an orthographic lens this distance
    // does not change the size of anything; kLens does.
    camObject->transform().SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kLens);
    camObject->AddComponent<engine::CameraBrain>();
    camObject->AddComponent<engine::PostEffects>();
    parts.camera = cam;
    parts.background = Cover(*camObject, "Background", kBackgroundOrder);
    parts.background->gameObject().AddComponent<MenuBackground>();
    parts.fade = Cover(*camObject, "Fade", kFadeOrder);
    // The fade view starts switched off, otherwise it would cover the scene from the first frame.
    parts.fade->gameObject().SetActive(false);

    // The controller, built switched off so that it wakes with its fields filled.
    Object* gmObject = Object::Create("GameManager", &scene);
    gmObject->SetActive(false);
    auto* gm = gmObject->AddComponent<GameManager>();
    gm->ColorOrganizer = ColorOrganizer::Load(kPaletteCatalogue);
    gm->SceneStyleOrganizer = SceneStyleOrganizer::Load(kStyleCatalogue);
    // Needs the colour catalogue loaded two lines above, and must come before any interface is
    // built, since the parts below take their first colours from this palette.
    gm->ActivePalette = FirstPalette(gm->ColorOrganizer);
    gm->LevelManager = Levels::Load().LevelList;
    gm->fadeObject = parts.fade;
    parts.gameManager = gm;
    // A reference into the manager's shared palette, good only while ActivePalette holds it. The
    // callbacks below run later and therefore do not capture it.
    const ColorPalette& palette = *gm->ActivePalette;

    // The menu: the level's title, the Play button, and the settings and share buttons.
    Object* menu = UIBuilder::Holder("MainMenu", &scene);
    engine::UICanvas* canvas = UIBuilder::Canvas(*menu, "MainMenuCanvas", 10);
    Object& canvasObject = canvas->gameObject();
    parts.levelText = UIBuilder::Text(canvasObject, "LevelText", {0, 620}, {960, 100}, "", 64, palette.UIColor, true);
    // Between the level's hint and the centre waiting low on the screen, a solid plate in
    // the palette's ink with the label in the backdrop's colour: it reads as a button on
    // every palette.
    UIBuilder::ButtonParts play =
        UIBuilder::Button(canvasObject, "PlayButton", {0, -300}, {560, 160}, palette.UIColor.WithAlpha(1), kPlayLabel,
                          80, palette.backgroundFromColor.WithAlpha(1));
    // The manager is looked up at the press and not captured, so a press while there is none does
    // nothing. The other callbacks to the manager follow the same pattern.
    play.button->OnClick().Add([] {
        if (GameManager* g = GameManager::Instance.Get()) g->PlayButtonClicked(false);
    });
    // Settings and share in the top corners, above the logo's line.
    UIBuilder::ButtonParts settings =
        UIBuilder::Button(canvasObject, "SettingsButton", {-390, 905}, {240, 76}, palette.UIColor.WithAlpha(0.14f),
                          "SETTINGS", 30, palette.UIColor);
    UIBuilder::ButtonParts share = UIBuilder::Button(canvasObject, "ShareButton", {390, 905}, {240, 76},
                                                     palette.UIColor.WithAlpha(0.14f), "SHARE", 30, palette.UIColor);
    // The level list above the Play button, a quieter plate of the same width.
    UIBuilder::ButtonParts levels =
        UIBuilder::Button(canvasObject, "LevelsButton", kLevelsButtonAt, kLevelsButtonSize,
                          palette.UIColor.WithAlpha(0.14f), kLevelsLabel, 44, palette.UIColor);
    // The style market beside it, its twin.
    UIBuilder::ButtonParts market =
        UIBuilder::Button(canvasObject, "MarketButton", kMarketButtonAt, kLevelsButtonSize,
                          palette.UIColor.WithAlpha(0.14f), kMarketLabel, 44, palette.UIColor);
    // The player's figures under the level's title.
    auto* stats = canvasObject.AddComponent<MenuStats>();
    stats->lastLevel = GameManager::kLastLevel;
    engine::UIText* figures[3] = {};
    const char* captions[3] = {"LEVEL", "BEST", "LIVES"};
    for (int i = 0; i < 3; ++i) {
        // The cards stand at x = -320, 0 and 320. Each is 280 wide, which leaves gaps of 40.
        const float x = -320.0f + 320.0f * i;
        UIBuilder::Image(canvasObject, std::string(captions[i]) + "Card", {x, 400}, {280, 170},
                         palette.UIColor.WithAlpha(0.08f), UIBuilder::RoundedSprite({280, 170}, 36));
        UIBuilder::Text(canvasObject, std::string(captions[i]) + "Caption", {x, 445}, {240, 44}, captions[i], 30,
                        palette.UIColor.WithAlpha(0.6f), true);
        figures[i] = UIBuilder::Text(canvasObject, std::string(captions[i]) + "Value", {x, 375}, {250, 80}, "", 64,
                                     palette.UIColor, true);
    }
    // The indices follow the order of captions above. Reordering the captions without these three
    // lines would put figures under the wrong titles.
    stats->level = figures[0];
    stats->best = figures[1];
    stats->lives = figures[2];
    // The gift bar: hidden while there are no gift candidates (always, in this game).
    Object* giftBar = UIBuilder::Element(canvasObject, "GiftBar", {0, -530}, {600, 60});
    UIBuilder::Image(*giftBar, "Track", {0, 0}, {600, 24}, palette.UIColor.WithAlpha(0.18f),
                     UIBuilder::RoundedSprite({600, 24}, 12));
    engine::UIImage* giftFill = UIBuilder::Image(*giftBar, "Fill", {0, 0}, {600, 24}, palette.ErrorColor,
                                                 UIBuilder::RoundedSprite({600, 24}, 12));
    // A filled image can be drawn in part, so the bar grows from the left by its fill amount while
    // its size stays 600.
    giftFill->SetType(engine::UIImageType::Filled);
    giftFill->SetFillMethod(engine::FillMethod::Horizontal);
    giftFill->SetFillOrigin(engine::FillOrigin::Left);
    engine::UIText* giftText = UIBuilder::Text(*giftBar, "Percent", {340, 0}, {120, 50}, "", 32, palette.UIColor);
    // Only the bar is switched off; the controller below still receives it, its text and its fill,
    // and can bring it back.
    giftBar->SetActive(false);
    // The social links along the bottom.
    auto* socials = canvasObject.AddComponent<Socials>();
    // The order must match the index tests in the press handler below, where the last name falls
    // to the final else.
    const char* networks[] = {"Facebook", "Twitter", "YouTube", "Instagram"};
    for (int i = 0; i < 4; ++i) {
        // The links stand at x = -390, -130, 130 and 390, each 240 wide with gaps of 20. Their
        // plates have alpha 0, so just the names are seen.
        UIBuilder::ButtonParts link =
            UIBuilder::Button(canvasObject, std::string(networks[i]) + "Link", {-390.0f + 260.0f * i, -905}, {240, 60},
                              palette.UIColor.WithAlpha(0.0f), networks[i], 30, palette.UIColor.WithAlpha(0.6f));
        // A handle and not the raw pointer goes into the handler, so a press after the component
        // is destroyed finds null. The index is captured by value because the loop variable
        // changes.
        engine::Handle<Socials> handle = socials;
        link.button->OnClick().Add([handle, i] {
            Socials* s = handle.Get();
            if (!s) return;
            if (i == 0) s->OpenFacebook();
            else if (i == 1) s->OpenTwitter();
            else if (i == 2) s->OpenYoutube();
            else s->OpenInstagram();
        });
    }
    parts.mainMenuCanvas = &canvasObject;
    parts.playButton = &play.image->gameObject();
    // The manager is still switched off here, so these fields are in place before it wakes.
    gm->mainMenuCanvas = parts.mainMenuCanvas;
    gm->playButton = parts.playButton;
    gm->levelText = parts.levelText;

    // The settings panel over everything, off until the settings button opens it.
    Object* settingsHolder = UIBuilder::Holder("Settings", &scene);
    // Order 250 against the menu canvas's 10 and the dot row's 45 puts the panel above both.
    Object& panelCanvas = UIBuilder::Canvas(*settingsHolder, "SettingsCanvas", 250)->gameObject();
    Object* panel = UIBuilder::Stretched(panelCanvas, "SettingsPanel");
    UIBuilder::Stretched(*panel, "Shade")
        ->AddComponent<engine::UIImage>()
        ->SetColor(palette.backgroundFromColor.WithAlpha(0.7f));
    UIBuilder::Image(*panel, "Plate", {0, 0}, {900, 1100}, palette.backgroundToColor.WithAlpha(1),
                     UIBuilder::RoundedSprite({900, 1100}, 60));
    UIBuilder::Text(*panel, "Title", {0, 430}, {800, 110}, "SETTINGS", 72, palette.UIColor, true);
    struct Row {
        const char* name;
        float y;
    };
    // The position in this array is the row's identity: 0 sound, 1 vibration, 2 colours. The
    // icons, labels, row buttons, their handlers and the painter's row arrays all use the same
    // index, so a new order here must be carried through all of them.
    const Row rows[] = {{"SOUND", 230}, {"VIBRATION", 40}, {"COLOURS", -150}};
    engine::UIImage* icons[3] = {};
    engine::UIText* labels[3] = {};
    engine::UIButton* rowButtons[3] = {};
    for (int i = 0; i < 3; ++i) {
        UIBuilder::Text(*panel, std::string(rows[i].name) + "Name", {-220, rows[i].y}, {340, 80}, rows[i].name, 40,
                        palette.UIColor.WithAlpha(0.75f), true);
        UIBuilder::ButtonParts b =
            UIBuilder::Button(*panel, std::string(rows[i].name) + "Button", {170, rows[i].y}, {440, 120},
                              palette.UIColor.WithAlpha(0.14f), "", 40, palette.UIColor);
        // Moves the label right to clear the icon. The button reaches from -220 to 220 about its
        // centre, and the 56 wide icon at -160 takes the stretch from -188 to -132.
        b.label->transform().SetLocalPosition({40, 0, 0});
        // Made without a sprite, as the label is made without words: both depend on the player's
        // setting, and the controller is handed the sprites to choose from below.
        icons[i] = UIBuilder::Image(b.image->gameObject(), "Icon", {-160, 0}, {56, 56}, palette.UIColor);
        labels[i] = b.label;
        rowButtons[i] = b.button;
    }
    UIBuilder::ButtonParts discard = UIBuilder::Button(
        *panel, "Discard", {-200, -400}, {340, 130}, palette.UIColor.WithAlpha(0.14f), "DISCARD", 48, palette.UIColor);
    // A solid plate with the label in the backdrop's colour, like Play, marks saving as the main
    // choice beside the fainter DISCARD.
    UIBuilder::ButtonParts save =
        UIBuilder::Button(*panel, "Save", {200, -400}, {340, 130}, palette.UIColor.WithAlpha(1), "SAVE", 48,
                          palette.backgroundFromColor.WithAlpha(1));
    // The panel is off while its holder and canvas stay on, so opening the settings takes no more
    // than switching on this one object.
    panel->SetActive(false);
    settingsHolder->SetActive(true);

    auto* controller = menu->AddComponent<MainMenuController>();
    controller->settingsPanel = panel;
    // The same effects component that was added to the camera above; the painter is given it too.
    controller->imageEffect = camObject->GetComponent<engine::PostEffects>();
    controller->GiftBar = giftBar;
    controller->GiftBarText = giftText;
    controller->GiftBarSlider = giftFill;
    controller->Sound = icons[0];
    controller->_Sound = labels[0];
    controller->Vibrate = icons[1];
    controller->_Vibrate = labels[1];
    controller->Style = icons[2];
    controller->_Style = labels[2];
    // On and off differ by shape, a full disc against a ring, so they can be told apart whatever
    // the palette's colour. Sound and vibration share the pair.
    controller->soundEnabled = controller->vibrateEnabled = engine::Sprite::Circle(56);
    controller->soundDisabled = controller->vibrateDisabled = engine::Sprite::Ring(56, 8);
    // Four shapes for the four colour modes: disc, ring, diamond and rounded square.
    controller->darkMode = engine::Sprite::Circle(56);
    controller->lightMode = engine::Sprite::Ring(56, 8);
    controller->randomMode = engine::Sprite::Diamond(56, 56);
    controller->autoMode = engine::Sprite::RoundedRect(56, 56, 12);
    // The controller reaches the game manager through these functions and not directly. The five
    // flags are passed on in the same order, and since all are bool, a swapped pair would still
    // compile.
    controller->generateScene = [](bool colors, bool style, bool vibrate, bool sound, bool fromSettings) {
        if (GameManager* g = GameManager::Instance.Get()) g->GenerateScene(colors, style, vibrate, sound, fromSettings);
    };
    controller->shining = [](bool block) {
        if (GameManager* g = GameManager::Instance.Get()) g->Shining(block);
    };
    controller->refreshGift = [] {
        if (GameManager* g = GameManager::Instance.Get()) g->RefreshGift();
    };
    // Without a manager the answer falls back to ColorTextSprite, so the caller always gets a
    // type.
    controller->styleType = [](int id) {
        GameManager* g = GameManager::Instance.Get();
        return g ? g->Get(id).type : OrbitType::ColorTextSprite;
    };
    // Hands on the manager's shared palette, so it lives on for the controller's use even if the
    // manager later takes another.
    controller->colorPalette = gm->ActivePalette;
    // The gift view over the menu, hidden until a full gift bar opens it.
    GiftViewBuilder::Build(scene, *controller, palette);
    // One handle, copied into each handler below. Each tests it at the press, so a button does
    // nothing once the controller is destroyed.
    engine::Handle<MainMenuController> c = controller;
    settings.button->OnClick().Add([c] {
        if (auto* m = c.Get()) m->ShowSettings();
    });
    share.button->OnClick().Add([c] {
        if (auto* m = c.Get()) m->ShareButtonClick();
    });
    // The row buttons are bound by their index in rows: 0 sound, 1 vibration, 2 colours.
    rowButtons[0]->OnClick().Add([c] {
        if (auto* m = c.Get()) m->ChangeSound();
    });
    rowButtons[1]->OnClick().Add([c] {
        if (auto* m = c.Get()) m->ChangeVibrate();
    });
    rowButtons[2]->OnClick().Add([c] {
        if (auto* m = c.Get()) m->ChangeStyle();
    });
    discard.button->OnClick().Add([c] {
        if (auto* m = c.Get()) m->HideSettings();
    });
    save.button->OnClick().Add([c] {
        if (auto* m = c.Get()) m->SaveAndHideSettings();
    });
    // This hook is static and outlives the scene, which is why it holds a handle. Once the menu is
    // gone the call does nothing and done is not run. Building the scene again replaces the hook.
    ShellHooks::GiftBarUIUpdate = [c](std::function<void(bool)> done) {
        if (auto* m = c.Get()) m->GiftBarUIUpdate(std::move(done));
    };
    parts.menu = controller;
    // Comes after the controller has its fields, callbacks and button handlers.
    menu->SetActive(true);

    // The HUD and the views the level flow and the shell open.
    parts.orbitDots = DotsRow(scene, palette);
    parts.scoreBar = ScoreSlider::Build(&scene);
    parts.afterGame = AfterGameUI::Build(&palette, &scene);
    // The menu (with Play, once a level waits) comes back whenever the after-game view
    // closes: skip, or a press that starts nothing.
    if (parts.afterGame) parts.afterGame->showAfterContinue = parts.mainMenuCanvas;
    // The menu's top block hides with the menu's canvas while an attempt runs.
    if (engine::Object* logo = parts.afterGame ? parts.afterGame->DefaultLogo.Get() : nullptr) {
        // The block to hide is the logo's parent, so whatever else stands under that parent goes
        // with the logo. A logo without a parent gets no follower.
        if (engine::Transform* top = logo->transform().Parent()) {
            auto* follow = menu->AddComponent<MenuTopBlock>();
            follow->topBlock = &top->gameObject();
            follow->menuCanvas = parts.mainMenuCanvas;
            follow->afterGameView = parts.afterGame->uiView;
        }
    }
    // The score bar belongs to a running attempt: off while the menu or the result shows,
    // where it would cover the logo.
    if (parts.scoreBar) {
        // This may be the second MenuTopBlock on the menu object, so looking one up there by type
        // does not tell which of the two is found.
        auto* follow = menu->AddComponent<MenuTopBlock>();
        follow->topBlock = &parts.scoreBar->gameObject();
        follow->menuCanvas = parts.mainMenuCanvas;
        // Without an after-game view this is an empty handle, and the menu canvas is the one
        // object left to watch.
        follow->afterGameView = parts.afterGame ? parts.afterGame->uiView : engine::Handle<engine::Object>();
        // Turns the rule round for the score bar: it shows when the menu's canvas and the result
        // are both away, where the logo's block is hidden.
        follow->inverse = true;
    }
    // The three pop-ups are built before the painter is attached, because their pointers are
    // passed to it below.
    AlertDialog* alert = AlertDialog::Build(&palette, &scene);
    LoadingIndicator* spinner = LoadingIndicator::Build(&palette, &scene);
    LoadingWithText* wait = LoadingWithText::Build(&palette, &scene);
    // The after-game view's rating request: the rating package decides, the pop-up is built here.
    engine::Handle<engine::Scene> ratingScene = &scene;
    // Another static hook that outlives the scene. With the scene gone the handle gives null and a
    // rating request is dropped.
    ShellHooks::ShowRatePopup = [ratingScene] {
        if (engine::Scene* s = ratingScene.Get()) StarsPopup::Ask(s);
    };

    // The level list panel over the menu's content, opened by the LEVELS button.
    LevelListController* levelList =
        LevelListController::Build(parts.mainMenuCanvas, gm->LevelManager, gm->ActivePalette, &scene);
    // The list does not know the game manager; this function forwards to whichever one exists when
    // it is called.
    levelList->shining = [](bool block) {
        if (GameManager* g = GameManager::Instance.Get()) g->Shining(block);
    };
    // The panel was built under the menu's canvas, so it also disappears when that canvas is
    // switched off.
    engine::Handle<LevelListController> listHandle = levelList;
    levels.button->OnClick().Add([listHandle] {
        if (LevelListController* l = listHandle.Get()) l->Show();
    });
    parts.levelList = levelList;
    // The style market over the menu's content, opened by the MARKET button; its select
    // button stores the choice and has the game manager repaint the level with it.
    MarketController* marketPanel =
        MarketController::Build(parts.mainMenuCanvas, gm->SceneStyleOrganizer, gm->ActivePalette, &scene);
    marketPanel->shining = [](bool block) {
        if (GameManager* g = GameManager::Instance.Get()) g->Shining(block);
    };
    // The market may come without an earnings part, in which case none of these links are needed.
    if (SkinEarnings* earnings = marketPanel->skinEarnings.Get()) {
        // Lets the earnings part ask whether a manager exists at all, which the calls below do not
        // reveal: without one they do nothing, and styleType still returns a type.
        earnings->gameManager.present = [] { return GameManager::Instance.Get() != nullptr; };
        earnings->gameManager.styleType = [](int id) {
            GameManager* g = GameManager::Instance.Get();
            return g ? g->Get(id).type : OrbitType::ColorTextSprite;
        };
        earnings->gameManager.logSkin = [] {
            if (GameManager* g = GameManager::Instance.Get()) g->LogSkin();
        };
        // Same flag order as the menu controller's generateScene above; keep the two alike.
        earnings->gameManager.generateScene = [](bool colors, bool style, bool vibrate, bool sound, bool settings) {
            if (GameManager* g = GameManager::Instance.Get()) g->GenerateScene(colors, style, vibrate, sound, settings);
        };
        earnings->gameManager.shining = [](bool block) {
            if (GameManager* g = GameManager::Instance.Get()) g->Shining(block);
        };
    }
    engine::Handle<MarketController> marketHandle = marketPanel;
    market.button->OnClick().Add([marketHandle] {
        if (MarketController* m = marketHandle.Get()) m->Show();
    });
    parts.market = marketPanel;
    // Every palette or style applied repaints the menu, its pop-ups and the panel.
    MenuPaint::Elements named;
    // The painter gets every element by pointer, so this list has to be filled after the menu, the
    // panels and the pop-ups are built. An element added to the menu that is missing here is not
    // handed to the painter by name.
    named.cameraEffect = camObject->GetComponent<engine::PostEffects>();
    named.controller = controller;
    named.levelList = levelList;
    named.market = marketPanel;
    named.levelText = parts.levelText;
    named.play = play;
    named.levels = levels;
    named.marketButton = market;
    named.settings = settings;
    named.share = share;
    named.figures = {figures[0], figures[1], figures[2]};
    named.giftFill = giftFill;
    named.giftText = giftText;
    // Null when there is no after-game view or it has no logo.
    named.logo = parts.afterGame ? parts.afterGame->DefaultLogo.Get() : nullptr;
    named.menuCanvas = &canvasObject;
    named.settingsCanvas = &panelCanvas;
    for (int i = 0; i < 3; ++i) {
        named.rowIcons[i] = icons[i];
        named.rowLabels[i] = labels[i];
        // The button component and its plate image sit on the same object, so the plate is found
        // through the button.
        named.rowPlates[i] = rowButtons[i]->gameObject().GetComponent<engine::UIImage>();
    }
    named.discard = discard;
    named.save = save;
    named.alert = alert;
    named.spinner = spinner;
    named.wait = wait;
    // Takes the palette the elements were built with, so the painter starts from the colours
    // already shown.
    parts.menuStyle = MenuPaint::Attach(*menu, named, palette);
    // A plain function with nothing captured, so the play layer can repaint the menu without
    // holding any of this scene's objects.
    PlayHooks::SetMainMenuColors = &MainMenuStyle::UpdateFirst;

    // Runs once over the objects that exist now, so it must follow the last panel built. A button
    // created later gets no click sound from here.
    ClickSounds(scene);
    // Switched on last: the manager wakes with its catalogues, palette, fade view, menu canvas,
    // Play button and level text set, and with the hooks above in place. Moving this up would let
    // it wake to a half-built scene.
    gmObject->SetActive(true);
    return parts;
}

void MainSceneBuilder::Register() {
    // Just stores the builder under the scene's name; nothing is built until the scene manager
    // runs it. The returned Parts are dropped here, and serve callers that use Build directly.
    engine::SceneManager::Register(kSceneName, [](engine::Scene& scene) { Build(scene); });
}

}  // namespace ProjectNembra
