/*
 * Assembles the gift card piece by piece, each backing before the part that lies on it, and then
 * connects it. The parts are handed to the controller first, the button handlers and the pop-in
 * tween follow, and the visibility is set last. Handlers and tween hold handles, not references,
 * because they run long after Build has returned.
 */
#include "play/scenes/GiftViewBuilder.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/menu/MainMenuController.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Object;
using engine::Vec2;

namespace {

// A cross of two bars, in a square of 64 pixels.
std::shared_ptr<engine::Sprite> Cross() {
    // c is the centre; d is both the distance of the inner corners from it and the cut at the
    // outer corners. The arm between (52, 64) and (64, 52) is therefore as wide as at its root,
    // about 17 pixels. The points must stay in order round the outline.
    constexpr float s = 64, c = 32, d = 12;
    const std::array<Vec2, 12> points = {Vec2{c, c + d}, {s - d, s}, {s, s - d}, {c + d, c}, {s, d},     {s - d, 0},
                                         {c, c - d},     {d, 0},     {0, d},     {c - d, c}, {0, s - d}, {d, s}};
    return engine::Sprite::Polygon(points);
}

// A play triangle pointing right, in a square of 64 pixels.
std::shared_ptr<engine::Sprite> Triangle() {
    const std::array<Vec2, 3> points = {Vec2{8, 0}, {60, 32}, {8, 64}};
    return engine::Sprite::Polygon(points);
}

}  // namespace

Object* GiftViewBuilder::Build(engine::Scene& scene, MainMenuController& controller, const ColorPalette& p) {
    // The palette's own alpha is replaced, so the translucent parts below get exactly the alpha
    // they name.
    const engine::Color ink = p.UIColor.WithAlpha(1);
    const engine::Color from = p.backgroundFromColor.WithAlpha(1);
    const engine::Color to = p.backgroundToColor.WithAlpha(1);
    const engine::Color error = p.ErrorColor.WithAlpha(1);

    Object* holder = UIBuilder::Holder("Gift", &scene);
    Object& canvas = UIBuilder::Canvas(*holder, "GiftCanvas", kSortingOrder)->gameObject();
    auto* shade = UIBuilder::Stretched(canvas, "Shade")->AddComponent<engine::UIImage>();
    shade->SetColor(from.WithAlpha(0.35f));

    // Positions on the card count from its centre, so x runs to 450 and y to 580 either way. The
    // lowest part, the backing of the button row, ends at -522.
    constexpr Vec2 kCard{900, 1160};
    // Below the menu's level title, which stays readable over the shade.
    Object* content = UIBuilder::Element(canvas, "GiftContent", {0, -60}, kCard);
    // The same shape as the front, 16 units lower and in the other background colour, so that a
    // strip shows below the card as its edge. The two buttons at the bottom do the same with 12
    // units.
    auto* back = UIBuilder::Image(*content, "CardBack", {0, -16}, kCard, to, UIBuilder::RoundedSprite(kCard, 70));
    auto* front = UIBuilder::Image(*content, "CardFront", {0, 0}, kCard, from, UIBuilder::RoundedSprite(kCard, 70));
    auto* giftIcon =
        UIBuilder::Image(*content, "GiftIcon", {0, 468}, {120, 120}, ink, UIBuilder::RoundedSprite({120, 120}, 28));
    auto* title = UIBuilder::Text(*content, "Title", {0, 362}, {760, 100}, kTitle, 70, ink, true);

    auto* closeBg = UIBuilder::Image(*content, "CloseButton", {360, 490}, {110, 110}, ink, engine::Sprite::Circle(64));
    // A child of the button's background, so it moves and hides with the button.
    auto* closeIcon = UIBuilder::Image(closeBg->gameObject(), "CloseIcon", {0, 0}, {50, 50}, to, Cross());
    auto* close = closeBg->gameObject().AddComponent<engine::UIButton>();

    constexpr Vec2 kSkinBox{400, 400};
    auto* iconBg = UIBuilder::Image(*content, "SkinBackground", {0, 75}, kSkinBox, to.WithAlpha(0.5f),
                                    UIBuilder::RoundedSprite(kSkinBox, 60));
    auto* skinIcon =
        UIBuilder::Image(iconBg->gameObject(), "SkinIcon", {0, 0}, {260, 260}, ink, engine::Sprite::Circle(128));
    auto* demo = UIBuilder::Text(skinIcon->gameObject(), "SkinDemo", {0, 0}, {240, 240}, "", 150, ink, true);
    auto* nameBg = UIBuilder::Image(*content, "SkinNameBackground", {0, -205}, {640, 100}, to.WithAlpha(0.5f),
                                    UIBuilder::RoundedSprite({640, 100}, 50));
    auto* name = UIBuilder::Text(nameBg->gameObject(), "SkinName", {0, 0}, {600, 80}, "", 48, ink, true);
    auto* desc =
        UIBuilder::Text(*content, "Description", {0, -310}, {780, 100}, kDescription, 38, ink.WithAlpha(0.85f));

    // The watch button spans x from -350 to 190 and the play button from 220 to 360, which leaves
    // a gap of 30. The corner radius of 70 is half the height, so the first has round ends and the
    // second is a full circle.
    constexpr Vec2 kWatch{540, 140}, kPlay{140, 140};
    constexpr float kRow = -440;
    auto* watchBack = UIBuilder::Image(*content, "WatchBack", {-80, kRow - 12}, kWatch, error.WithAlpha(0.95f),
                                       UIBuilder::RoundedSprite(kWatch, 70));
    auto* watchFront =
        UIBuilder::Image(*content, "WatchButton", {-80, kRow}, kWatch, error, UIBuilder::RoundedSprite(kWatch, 70));
    auto* watchLabel =
        UIBuilder::Text(watchFront->gameObject(), "Label", {0, 0}, {480, 110}, kWatchLabel, 56, to, true);
    auto* watch = watchFront->gameObject().AddComponent<engine::UIButton>();
    auto* playBack = UIBuilder::Image(*content, "PlayBack", {290, kRow - 12}, kPlay, error.WithAlpha(0.95f),
                                      UIBuilder::RoundedSprite(kPlay, 70));
    auto* playFront =
        UIBuilder::Image(*content, "PlayButton", {290, kRow}, kPlay, error, UIBuilder::RoundedSprite(kPlay, 70));
    // A triangle's centre of area lies a third of the way from its upright side, so the icon is
    // moved 6 units right to look centred.
    auto* playIcon = UIBuilder::Image(playFront->gameObject(), "PlayIcon", {6, 0}, {60, 60}, to, Triangle());
    auto* play = playFront->gameObject().AddComponent<engine::UIButton>();

    // Canvas and content are scene objects, not locals, so these pointers stay valid after Build
    // returns.
    controller.GiftCanvas = &canvas;
    controller.giftContent = content;
    controller.shadowBg = shade;
    controller.bgBack = back;
    controller.bgFront = front;
    controller.giftIcon = giftIcon;
    controller.titleText = title;
    controller.descText = desc;
    controller.closeBg = closeBg;
    controller.closeIcon = closeIcon;
    controller.iconBg = iconBg;
    controller.skinIcon = skinIcon;
    controller.skinDemoText = demo;
    controller.iconDescBg = nameBg;
    controller.skinDescText = name;
    controller.buttonTextBgBack = watchBack;
    controller.buttonTextBgFront = watchFront;
    controller.buttonText = watchLabel;
    controller.buttonIconBgBack = playBack;
    controller.buttonIconBgFront = playFront;
    controller.playIcon = playIcon;

    engine::Handle<MainMenuController> c = &controller;
    close->OnClick().Add([c] {
        if (MainMenuController* m = c.Get()) m->HideGiftUI();
    });
    // Both buttons get the same action, so the label and the play icon act as one control.
    for (engine::UIButton* b : {watch, play})
        b->OnClick().Add([c] {
            if (MainMenuController* m = c.Get()) m->WatchVideoToEarnGift();
        });

    // The card pops in whenever the view opens (restarted by its id), bound to the card.
    engine::Handle<Object> card = content;
    // Without SetAutoKill(false) the tween would be gone after its first run and could not be
    // restarted by id; Pause keeps it from playing during the build. It grows the card from 85
    // percent to full size in a quarter of a second.
    engine::Tween::Float(0.85f, 1, 0.25f,
                         [card](float s) {
                             if (Object* o = card.Get()) o->transform().SetLocalScale({s, s, 1});
                         })
        .SetId(MainMenuController::kGiftAnim)
        .SetAutoKill(false)
        .SetLink(content->Watch())
        .Pause();

    // Card and canvas are switched off before the holder is switched on, so the view does not
    // flash up while the menu loads. Opening it takes both: the card stays hidden as long as
    // either is off.
    content->SetActive(false);
    canvas.SetActive(false);
    holder->SetActive(true);
    return &canvas;
}

}  // namespace ProjectNembra
