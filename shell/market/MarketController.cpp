/*
 * Runs the market panel: a strip of style titles above a grid of the chosen style's variants, with
 * a select button below. Build creates the objects and wires both list controllers to their
 * scrollers, and Start fills the lists once while the panel is still hidden. Show swaps the menu
 * for the panel and refreshes both lists from the active style, and Hide swaps them back. The
 * setup methods write records straight into the list controllers and then reload the scrollers, so
 * data must be in place before each reload.
 */
#include "shell/market/MarketController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/helpers/Algorithms.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "services/analytics/Analytics.h"
#include "shell/market/ViewPicks.h"
#include "shell/market/body/BodyController.h"
#include "shell/market/panel/SkinEarnings.h"
#include "shell/market/title/TitleController.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

// The Paint overloads skip an empty handle, so UpdateColors can run on a panel that lacks some of
// its parts.
void Paint(const engine::Handle<engine::UIImage>& i, engine::Color c) {
    if (engine::UIImage* image = i.Get()) image->SetColor(c);
}
void Paint(const engine::Handle<engine::UIText>& t, engine::Color c) {
    if (engine::UIText* text = t.Get()) text->SetColor(c);
}
void Paint(const engine::Handle<engine::UIGradient>& g, engine::Color first, engine::Color second) {
    if (engine::UIGradient* gradient = g.Get()) {
        gradient->SetColor1(first);
        gradient->SetColor2(second);
    }
}

// Each bar end is cut by the square's corner, from (d, 0) to (0, d), a distance of d times the
// root of 2, which equals bar. For size 52 and bar 10, d is about 7.07 and the inner corners lie
// 7.07 from the centre at 26. The bar must stay below about 0.7 of the size, or h - d turns
// negative.
std::shared_ptr<engine::Sprite> Cross(int size, float bar) {
    const float s = static_cast<float>(size), h = s * 0.5f, b = bar * 0.5f, d = b * 1.41421356f;
    // A plus turned by 45 degrees: twelve corners around the centre.
    const std::array<engine::Vec2, 12> points = {{{d, 0},
                                                  {h, h - d},
                                                  {s - d, 0},
                                                  {s, d},
                                                  {h + d, h},
                                                  {s, s - d},
                                                  {s - d, s},
                                                  {h, h + d},
                                                  {d, s},
                                                  {0, s - d},
                                                  {h - d, h},
                                                  {0, d}}};
    return engine::Sprite::Polygon(points);
}

// A shadow strip: a white image blended by its gradient, touches pass through it.
engine::UIGradient* ShadowStrip(engine::Object& parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size, engine::UIGradientDirection direction, bool flipped) {
    engine::UIImage* image = UIBuilder::Image(parent, name, position, size, engine::Color::White());
    image->SetRaycastTarget(false);
    // The gradient's first colour lies at the bottom; a top-first strip is turned over.
    if (flipped) image->transform().SetLocalRotation(180);
    auto* gradient = image->gameObject().AddComponent<engine::UIGradient>();
    gradient->SetDirection(direction);
    return gradient;
}

}  // namespace

// The method returns a reference, so the fallback must be a palette that outlives the call; the
// controller's own one is used whenever it is set.
const ColorPalette& MarketController::Palette() const {
    return colorPalette ? *colorPalette : UIBuilder::PaletteOr(nullptr);
}

void MarketController::Awake() { Instance = this; }

void MarketController::OnDestroy() {
    // Instance is cleared only if it still points here or is already empty. If a newer controller
    // has taken the place in its Awake, the late end of an older one leaves it alone.
    if (Instance.Get() == this || !Instance) Instance.Reset();
}

void MarketController::Start() {
    // Both lists are ready before the first opening.
    engine::Handle<MarketController> self = this;
    // The call runs later, when the controller may be gone, hence the Handle. Passing true for
    // hidden fills both lists but skips the shadow setup and the jump to the active title.
    engine::Tween::DelayedCall(kBuildDelay, [self] {
        MarketController* m = self.Get();
        if (!m) return;
        m->SetupTitleList(true);
        m->SetupBodyList(Database::ActiveSceneStyleID(), true);
    });
}

void MarketController::Show() {
    isHidden = false;
    if (shining) shining(true);
    Analytics::LogScreenView(kScreen, kScreen);
    // The panel is switched on before Refresh, so the lists are reloaded while it is visible.
    UIBuilder::SetShown(main.Get(), true);
    UIBuilder::SetShown(toHide.Get(), false);
    Refresh();
}

void MarketController::Hide() {
    isHidden = true;
    if (shining) shining(false);
    UIBuilder::SetShown(main.Get(), false);
    UIBuilder::SetShown(toHide.Get(), true);
}

void MarketController::Refresh() {
    SetupTitleList(false);
    // Each opening returns to the active style, whichever style was being looked at when the panel
    // was last closed.
    SetupBodyList(Database::ActiveSceneStyleID(), false);
}

void MarketController::SetupTitleList(bool hidden) {
    TitleList::TitleController* titles = titleController.Get();
    if (!titles) return;
    const ColorPalette& p = Palette();
    const int active = Database::ActiveSceneStyleID();
    // The catalogue order becomes the title order, since one record is added per entry. The jump
    // further down relies on this order matching the ids.
    titles->_data.clear();
    for (const StylePath& entry : sceneStyleOrganizer.sceneStyles) {
        auto d = std::make_shared<TitleList::Data>();
        d->Id = entry.id;
        d->exampleSprite = SpriteFactory::Get(entry.exampleSprite);
        d->exampleVal = entry.exampleVal;
        d->isColorful = entry.isColorful;
        d->colorLight = p.backgroundToColor;
        d->colorDark = p.backgroundFromColor;
        d->colorUI = p.UIColor;
        d->SetSelected(d->Id == active);
        titles->_data.push_back(std::move(d));
    }
    if (engine::ListScroller* list = titles->scroller.Get()) {
        list->ReloadData();
        // This start position is temporary when the panel is visible: the delayed call below moves
        // the strip on to the active style. On a hidden build the strip stays at the start.
        list->SetScrollPosition(0);
    }
    if (hidden) return;
    engine::Handle<TitleList::TitleController> t = titles;
    engine::Tween::DelayedCall(kShadowDelay, [t] {
        TitleList::TitleController* c = t.Get();
        if (!c) return;
        c->SetupShadows();
        // The style id is the title's place in the list.
        if (engine::ListScroller* list = c->scroller.Get()) list->JumpToDataIndex(Database::ActiveSceneStyleID());
    });
}

void MarketController::SetupBodyList(int sceneId, bool hidden) {
    // An unknown id ends the method here, and the grid, texts and button stay as they were.
    const std::shared_ptr<const SceneStyle> style = sceneStyleOrganizer.Get(sceneId);
    if (!style) return;
    // The stored index belongs to the active style alone. For another style, active is false, so
    // no variant is marked and the button panel gets -1 as its index. With index 2 stored for
    // style 1, opening style 3 marks nothing, although style 3 may have a variant 2 as well.
    const bool active = style->Id == Database::ActiveSceneStyleID();
    const int stored = Database::PlayerIndexOnActiveStyle();
    if (SkinEarnings* panel = skinEarnings.Get())
        panel->SetupInfo(style->Id, style->type, active ? stored : -1, style->toEarn, style->earnValue);
    BodyList::BodyController* body = bodyController.Get();
    if (!body) return;
    if (auto* t = body->displayName.Get()) t->SetText(style->DisplayName + kSkinSuffix);

    const ColorPalette& p = Palette();
    const std::vector<SpriteDescription>& sprites = style->SpriteElements;
    const bool noColors = p.circleColors.empty();
    bool missingSprite = false;
    // Picks a sprite at random for one variant. With no sprites it returns null and raises a flag,
    // so the error is logged once after the loop and not once per variant.
    const auto randomSprite = [&]() -> std::shared_ptr<engine::Sprite> {
        if (sprites.empty()) {
            missingSprite = true;
            return nullptr;
        }
        return SpriteFactory::Get(ViewPicks::Rand(sprites));
    };
    std::vector<std::shared_ptr<BodyList::Data>> records;
    // Appends one record to the local list. The orbit colour is drawn afresh for each record, so
    // the same variant can change colour from one setup to the next; an empty palette falls back
    // to white, because there is nothing to pick from.
    const auto add = [&](int id, std::shared_ptr<engine::Sprite> sprite, std::string text, bool colorful,
                         bool selected) {
        auto d = std::make_shared<BodyList::Data>();
        d->Id = id;
        d->exampleSprite = std::move(sprite);
        d->exampleVal = std::move(text);
        d->isColorful = colorful;
        d->colorBackgroundLight = p.backgroundToColor;
        d->colorBackgroundDark = p.backgroundFromColor;
        d->colorOrbit = noColors ? engine::Color::White() : ViewPicks::Rand(p.circleColors);
        d->SetSelected(selected);
        records.push_back(std::move(d));
    };
    std::string description;
    bool describe = true;
    switch (style->type) {
        case OrbitType::Sprite:
            // One variant per sprite, in catalogue order, with the index as its id. That makes the
            // stored index point at the same sprite each time the grid is built.
            for (size_t i = 0; i < sprites.size(); ++i) {
                const int id = static_cast<int>(i);
                add(id, SpriteFactory::Get(sprites[i]), "", false, active && id == stored);
            }
            description = kChooseOne;
            break;
        case OrbitType::ColorSprite: {
            // The number of variants grows with the palette: five colours give five times
            // kVariantsPerColor, and no colours give an empty grid. Sprites and colours are drawn
            // at random here, so an id stands for no fixed look, and the active style marks id 0
            // whatever index is stored. The description stays empty, which clears the text of the
            // style shown before.
            const int count = kVariantsPerColor * static_cast<int>(p.circleColors.size());
            for (int id = 0; id < count; ++id) add(id, randomSprite(), "", true, active && id == 0);
            break;
        }
        case OrbitType::ColorTextSprite:
            // One variant per string. The text is fixed by the index and can be found again
            // through the stored one, while the sprite behind it is picked at random.
            for (size_t i = 0; i < style->StringElements.size(); ++i) {
                const int id = static_cast<int>(i);
                add(id, randomSprite(), style->StringElements[i], true, active && id == stored);
            }
            description = kChooseOne;
            break;
        // Another type adds no records, which empties the grid, and leaves the description text
        // untouched.
        default: describe = false; break;
    }
    if (missingSprite) engine::Log::Error("Market: the style \"", style->DisplayName, "\" has no sprites");
    if (noColors && !records.empty() && style->type != OrbitType::Sprite)
        engine::Log::Error("Market: the palette has no satellite colours; the variants show white");
    // The finished list replaces the old one in a single step, before the reload below reads it.
    body->_data = std::move(records);
    if (describe)
        if (auto* t = body->description.Get()) t->SetText(description);
    if (engine::ListScroller* list = body->scroller.Get()) {
        list->ReloadData();
        list->SetScrollPosition(0);
    }
    // As with the titles, the shadows are set up only for a visible panel, after a delay and
    // through a Handle.
    if (hidden) return;
    engine::Handle<BodyList::BodyController> b = body;
    engine::Tween::DelayedCall(kShadowDelay, [b] {
        if (BodyList::BodyController* c = b.Get()) c->SetupShadows();
    });
}

void MarketController::UpdateColors() {
    const ColorPalette& p = Palette();
    const engine::Color sum = p.backgroundFromColor + p.backgroundToColor;
    // On a light palette the sum passes 1 in a channel; a colour channel ends at 1.
    const auto channel = [](float v) { return std::clamp(v / kHalfDivisor, 0.0f, 1.0f); };
    // Each channel is the clamped quotient of the sum, and alpha is fixed at 1: two opaque colours
    // would add up to an alpha of 2. The shadows and the grid background below set their own
    // transparency on this colour.
    halfColor = engine::Color(channel(sum.r), channel(sum.g), channel(sum.b), 1);
    if (SkinEarnings* panel = skinEarnings.Get()) {
        panel->bgColorSelectBtn = p.SuccessColor;
        panel->colorUI = p.backgroundToColor;
    }
    Paint(mainBackground, p.backgroundToColor);
    Paint(bigTitle, p.UIColor);
    Paint(closeBtn, p.UIColor);
    Paint(backgroundBack, Algorithms::Alpha(p.backgroundFromColor, 0.5f));
    for (const auto* i : {&backgroundFront, &titleListBackground, &titleListScrollBackground})
        Paint(*i, p.backgroundFromColor);
    // The two title strips mirror each other: the start strip goes from 0.65 to clear, the end
    // strip from clear to 0.65. Both ends use the same colour, so only the alpha changes along the
    // strip.
    Paint(titleShadowTop, Algorithms::Alpha(halfColor, 0.65f), Algorithms::Alpha(halfColor, 0));
    Paint(titleShadowBottom, Algorithms::Alpha(halfColor, 0), Algorithms::Alpha(halfColor, 0.65f));
    Paint(bodyTitleText, p.UIColor);
    Paint(bodyDescText, Algorithms::Alpha(p.UIColor, 0.8f));
    Paint(bodyListScrollBackground, Algorithms::Alpha(halfColor, 0.1f));
    // These strips are turned over by Build, so the first colour is at the top: the upper strip
    // fades out downwards and the lower one grows denser towards the bottom edge.
    Paint(bodyShadowTop, halfColor, Algorithms::Alpha(halfColor, 0));
    Paint(bodyShadowBottom, Algorithms::Alpha(halfColor, 0), halfColor);
}

// Creates the whole panel and returns its controller with the panel hidden. The catalogue and
// palette are taken over by the controller, while menu is only referred to, as the object that
// Show hides and Hide brings back. The shining callback is not set here, which is why both of
// those methods test it first.
MarketController* MarketController::Build(engine::Object* menu, ::ProjectNembra::SceneStyleOrganizer catalogue,
                                          std::shared_ptr<const ColorPalette> palette, engine::Scene* scene) {
    engine::Object* holder = UIBuilder::Holder("Market", scene);
    engine::Object& canvas = UIBuilder::Canvas(*holder, "MarketCanvas", 240)->gameObject();
    engine::Object* panel = UIBuilder::Stretched(canvas, "MarketPanel");
    // The controller sits on the holder and not on the panel, so hiding the panel does not switch
    // off the object that has to show it again.
    auto* c = holder->AddComponent<MarketController>();
    c->toHide = menu;
    c->main = panel;
    c->sceneStyleOrganizer = std::move(catalogue);
    c->colorPalette = std::move(palette);
    const engine::Color white = engine::Color::White();

    c->mainBackground = UIBuilder::Stretched(*panel, "Background")->AddComponent<engine::UIImage>();
    c->bigTitle = UIBuilder::Text(*panel, "Title", {0, 820}, {640, 120}, kTitle, 84, white, true);
    // A clear circle of 120 takes the touches, so the target is larger than the 52-wide cross
    // drawn in it. The cross lets touches through to the circle.
    engine::UIImage* closeArea =
        UIBuilder::Image(*panel, "Close", {410, 820}, {120, 120}, engine::Color::Clear(), engine::Sprite::Circle(120));
    c->closeBtn = UIBuilder::Image(closeArea->gameObject(), "X", {0, 0}, {52, 52}, white, Cross(52, 10));
    c->closeBtn->SetRaycastTarget(false);
    engine::Handle<MarketController> self = c;
    closeArea->gameObject().AddComponent<engine::UIButton>()->OnClick().Add([self] {
        if (MarketController* m = self.Get()) m->Hide();
    });

    // The card that holds both lists and the select button.
    const engine::Vec2 card{1000, 1540};
    // Both plates have the same size, but this one lies 12 lower, so a rim of 12 shows beneath the
    // front plate.
    c->backgroundBack = UIBuilder::Image(*panel, "CardBack", {0, -72}, card, white, UIBuilder::RoundedSprite(card, 60));
    c->backgroundFront =
        UIBuilder::Image(*panel, "CardFront", {0, -60}, card, white, UIBuilder::RoundedSprite(card, 60));

    // The style titles: a strip of about four cells across.
    const float stripY = 570;
    c->titleListBackground = UIBuilder::Image(*panel, "TitlesBackground", {0, stripY}, {940, 210}, white,
                                              UIBuilder::RoundedSprite({940, 210}, 44));
    c->titleListScrollBackground = UIBuilder::Image(*panel, "TitlesScrollBackground", {0, stripY}, {900, 180}, white,
                                                    UIBuilder::RoundedSprite({900, 180}, 34));
    engine::Object* titlesObject = UIBuilder::Element(*panel, "Titles", {0, stripY}, {880, 170});
    auto* titleList = titlesObject->AddComponent<engine::ListScroller>();
    titleList->direction = engine::ListScroller::Direction::Horizontal;
    auto* titles = titlesObject->AddComponent<TitleList::TitleController>();
    titles->scroller = titleList;
    titles->debugger =
        UIBuilder::Element(*panel, "TitleCellSize", {0, stripY}, {260, 170})->GetComponent<engine::RectTransform>();
    titles->marketController = c;
    // The scroller gets its data source after the source has its scroller and size reference, the
    // fields that later setups and cell requests depend on.
    titleList->SetDataSource(titles);
    c->titleController = titles;
    // The strip is 60 wide around -410, so its outer edge lies at -440, exactly the left edge of
    // the 880-wide list. The end strip mirrors it at 440.
    c->titleShadowTop = ShadowStrip(*panel, "TitlesShadowStart", {-410, stripY}, {60, 170},
                                    engine::UIGradientDirection::Horizontal, false);
    c->titleShadowBottom = ShadowStrip(*panel, "TitlesShadowEnd", {410, stripY}, {60, 170},
                                       engine::UIGradientDirection::Horizontal, false);
    titles->topShadow = &c->titleShadowTop->gameObject();
    titles->bottomShadow = &c->titleShadowBottom->gameObject();

    // The shown style's name and what to do with it.
    c->bodyTitleText = UIBuilder::Text(*panel, "StyleName", {0, 420}, {900, 84}, "", 56, white, true);
    c->bodyDescText = UIBuilder::Text(*panel, "StyleDescription", {0, 356}, {900, 50}, "", 32, white);

    // The grid of variants, three to a row, about three and a half rows high.
    const float gridY = -160;
    c->bodyListScrollBackground = UIBuilder::Image(*panel, "VariantsBackground", {0, gridY}, {940, 960}, white,
                                                   UIBuilder::RoundedSprite({940, 960}, 44));
    // The grid is 40 smaller than its background in both directions, which leaves a margin of 20
    // on each side.
    engine::Object* rows = UIBuilder::Element(*panel, "Variants", {0, gridY}, {900, 920});
    auto* grid = rows->AddComponent<engine::ListScroller>();
    auto* body = rows->AddComponent<BodyList::BodyController>();
    body->scroller = grid;
    body->debugger = rows->GetComponent<engine::RectTransform>();
    body->marketController = c;
    // The text fields are shared: SetupBodyList writes the words through the list controller's
    // handles, and UpdateColors paints the same objects through this controller's own.
    body->displayName = c->bodyTitleText;
    body->description = c->bodyDescText;
    grid->SetDataSource(body);
    c->bodyController = body;
    // Centred 430 above the grid's middle and 60 high, the strip ends at 460, the top edge of the
    // 920-high grid. The lower strip does the same at the bottom.
    c->bodyShadowTop = ShadowStrip(*panel, "VariantsShadowTop", {0, gridY + 430}, {900, 60},
                                   engine::UIGradientDirection::Vertical, true);
    c->bodyShadowBottom = ShadowStrip(*panel, "VariantsShadowBottom", {0, gridY - 430}, {900, 60},
                                      engine::UIGradientDirection::Vertical, true);
    body->topShadow = &c->bodyShadowTop->gameObject();
    body->bottomShadow = &c->bodyShadowBottom->gameObject();
    // The grid shakes when SELECT is pressed without a chosen variant.
    engine::Handle<engine::RectTransform> gridRect = rows->GetComponent<engine::RectTransform>();
    // The resting place is read once, here. Each frame of the shake is computed from it, so a grid
    // moved later would jump back to this position when shaken.
    const engine::Vec2 gridAt = gridRect->AnchoredPosition();
    // Prepared once and left paused, the shake is kept after it ends so that it can be played
    // again by its id, and it is linked to the life of the list controller. The sine makes three
    // full swings in half a second while the factor 1 - t shrinks them: at t = 1/12 the offset is
    // 28 * 11/12, about 25.7. At t = 0 and t = 1 it is zero, so the grid ends where it started.
    engine::Tween::Float(0, 1, 0.5f,
                         [gridRect, gridAt](float t) {
                             if (engine::RectTransform* r = gridRect.Get())
                                 r->SetAnchoredPosition(
                                     {gridAt.x + 28 * (1 - t) * std::sin(t * 6 * std::numbers::pi_v<float>), gridAt.y});
                         })
        .SetId(SkinEarnings::kShakeId)
        .SetAutoKill(false)
        .SetLink(body->Watch())
        .Pause();

    // At -730 and 120 high the button covers -790 to -670, between the grid background, which ends
    // at -640, and the front plate's lower edge at -830.
    c->skinEarnings = SkinEarnings::Build(*panel, {0, -730}, {560, 120});

    // Colours come last, because UpdateColors paints through the handles filled above and silently
    // skips those still empty. The parts were created white and would otherwise stay so.
    c->UpdateColors();
    // The panel is switched off before the holder is switched on, so building the market does not
    // flash it on screen; Show is what makes it visible.
    panel->SetActive(false);
    holder->SetActive(true);
    return c;
}

}  // namespace ProjectNembra
