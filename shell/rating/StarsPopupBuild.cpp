// The rating pop-up's view, built in code in the 1080 x 1920 reference layout: a dimmed
// screen, a card with a star badge on its top edge, the question, a row of five stars,
// the send button and, under it, not now and never side by side.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/rating/StarsPopup.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

namespace {

constexpr engine::Color kGold{1.0f, 0.77f, 0.18f, 1};
constexpr engine::Vec2 kStarSize{140, 133};

// A five-pointed star, point up, outer radius in pixels.
std::shared_ptr<engine::Sprite> StarSprite(float radius) {
    std::array<engine::Vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? radius : radius * 0.46f;
        const float a = (90.0f + 36.0f * i) * engine::kDeg2Rad;
        points[i] = {radius + r * std::cos(a), radius + r * std::sin(a)};
    }
    return engine::Sprite::Polygon(points);
}

}  // namespace

StarsPopup* StarsPopup::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    const engine::Color card = p.backgroundToColor.WithAlpha(1);
    const engine::Color ink = p.UIColor.WithAlpha(1);
    const engine::Color accent = p.SuccessColor.WithAlpha(1);
    const std::shared_ptr<engine::Sprite> star = StarSprite(64);

    engine::Object* holder = UIBuilder::Holder("StarsPopup", scene);
    engine::Object& c = UIBuilder::Canvas(*holder, "RatingCanvas", kSortingOrder)->gameObject();
    // The dim layer takes every touch, so nothing behind the pop-up can be pressed.
    UIBuilder::Stretched(c, "Dim")->AddComponent<engine::UIImage>()->SetColor({0, 0, 0, 0.62f});
    // A thin rim in the palette's ink keeps the card apart from a dark screen behind it.
    UIBuilder::Image(c, "CardRim", {0, -20}, {912, 972}, ink.WithAlpha(0.16f),
                     UIBuilder::RoundedSprite({912, 972}, 70));
    engine::Object& panel =
        UIBuilder::Image(c, "Card", {0, -20}, {900, 960}, card, UIBuilder::RoundedSprite({900, 960}, 64))->gameObject();
    UIBuilder::Image(panel, "BadgeHalo", {0, 480}, {282, 282}, ink.WithAlpha(0.16f), engine::Sprite::Circle(128));

    // The badge riding on the card's top edge.
    UIBuilder::Image(panel, "BadgeRim", {0, 480}, {270, 270}, card, engine::Sprite::Circle(128));
    UIBuilder::Image(panel, "Badge", {0, 480}, {230, 230}, kGold, engine::Sprite::Circle(128));
    UIBuilder::Image(panel, "BadgeStar", {0, 484}, {130, 124}, card, star);

    auto* question = UIBuilder::Text(panel, "Question", {0, 250}, {780, 200}, "", 56, ink, true);
    question->SetWordWrapping(true);

    engine::Object* stars = UIBuilder::Element(panel, "Stars", {0, 40}, {5 * 165.0f, 160});
    std::array<engine::Object*, kStarCount> starObjects{};
    for (int i = 0; i < kStarCount; ++i) {
        const float x = 165.0f * (i - 2);
        engine::UIImage* empty =
            UIBuilder::Image(*stars, "_" + std::to_string(i), {x, 0}, kStarSize, ink.WithAlpha(0.16f), star);
        // The filled image first, so it is the star's first child.
        UIBuilder::Image(empty->gameObject(), "Fill", {0, 0}, kStarSize, kGold, star);
        empty->gameObject().AddComponent<engine::UIButton>();
        starObjects[i] = &empty->gameObject();
    }

    auto sendParts = UIBuilder::Button(panel, "SendButton", {0, -170}, {620, 140}, accent, "", 56, card);
    sendParts.button->SetDisabledColor({1, 1, 1, 0.35f});
    auto notNow = UIBuilder::Button(panel, "NotNowButton", {-165, -340}, {300, 110}, ink.WithAlpha(0.1f), "", 40,
                                    ink.WithAlpha(0.8f));
    auto never = UIBuilder::Button(panel, "NeverButton", {165, -340}, {300, 110}, ink.WithAlpha(0.1f), "", 40,
                                   ink.WithAlpha(0.8f));

    auto* popup = c.AddComponent<StarsPopup>();
    popup->mainText = question;
    popup->sendButton = sendParts.label;
    popup->notNowButton = notNow.label;
    popup->neverButton = never.label;
    popup->starsHolder = stars;
    popup->send = sendParts.button;

    engine::Handle<StarsPopup> self = popup;
    for (engine::Object* s : starObjects) {
        engine::Handle<engine::Object> starHandle = s;
        s->GetComponent<engine::UIButton>()->OnClick().Add([self, starHandle] {
            StarsPopup* popupNow = self.Get();
            engine::Object* starNow = starHandle.Get();
            if (popupNow && starNow) popupNow->StarClicked(*starNow);
        });
    }
    sendParts.button->OnClick().Add([self] {
        if (StarsPopup* s = self.Get()) s->SendButtonClick();
    });
    notNow.button->OnClick().Add([self] {
        if (StarsPopup* s = self.Get()) s->NotNowButton();
    });
    never.button->OnClick().Add([self] {
        if (StarsPopup* s = self.Get()) s->NeverButton();
    });

    holder->SetActive(true);
    return popup;
}

bool StarsPopup::Ask(engine::Scene* scene) {
    for (StarsPopup* open : engine::Object::FindObjectsOfType<StarsPopup>(true)) {
        bool closing = open->IsPendingDestroy();
        for (engine::Transform* t = &open->transform(); t && !closing; t = t->Parent())
            closing = t->gameObject().IsPendingDestroy();
        if (!closing) return false;
    }
    bool built = false;
    engine::Services::RatingPopup().ShowPopup([&] {
        Build(nullptr, scene);
        built = true;
    });
    return built;
}

}  // namespace ProjectNembra
