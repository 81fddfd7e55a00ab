// The after-game view's objects, laid out in the 1080 x 1920 reference: the main menu's
// top block across the top, and below it the result view (level title, result word and
// sentence, the lives row, the lives, the progress bar, the main and skip buttons) with
// the out-of-lives offer over its middle.
#include "core/device/Addons.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/aftergame/TopBlockInk.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingWithText.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

// The row in Build is centred for this count: the slots sit at x = -220, 0 and 220. A fourth slot
// would land at 440, and its 240-wide box would reach 560, past the reference's half width of 540.
constexpr int kHeartCountInView = 3;

// The four numbers of the top block's score part, each under a small caption.
engine::UIText* ScoreCell(Object& parent, const char* name, const char* caption, float x, Color ink) {
    // The caption keeps its own object name and fixed text, and its object is not returned; the
    // caller gets the value text below it, which starts empty.
    UIBuilder::Text(parent, std::string(name) + "Caption", {x, 32}, {240, 44}, caption, 28, ink.WithAlpha(0.6f));
    return UIBuilder::Text(parent, name, {x, -18}, {240, 64}, "", 48, ink, true);
}

}  // namespace

// Creates the object tree first, then the component that holds handles into it, then the click
// handlers, and switches the holder on near the end. Drawing order follows creation order among
// siblings, so moving a block of this method can change what covers what.
AfterGameUI* AfterGameUI::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    // The palette's own alpha is dropped here, so the alphas given to the single texts below are
    // exact values and not products.
    const Color ink = p.UIColor.WithAlpha(1);
    const Color white = Color::White();

    Object* holder = UIBuilder::Holder("AfterGameUI", scene);
    // Sorting order 100 puts this canvas above the in-level score bar, which uses 50.
    auto* canvas = UIBuilder::Canvas(*holder, "AfterGameCanvas", 100);
    Object& c = canvas->gameObject();

    // ---- the result view ----
    Object* view = UIBuilder::Stretched(c, "AfterGameView");
    // No colour or sprite is chosen here; the image is handed to the component as backgroundImg.
    auto* background = UIBuilder::Stretched(*view, "Background")->AddComponent<engine::UIImage>();

    auto* particles = UIBuilder::Image(*view, "TopParticles", {0, 440}, {1000, 300}, white.WithAlpha(0.35f));
    // Decoration must not take presses meant for what lies around or under it, so its raycast
    // target is off, as it is on the glows, the progress bar and the top frame.
    particles->SetRaycastTarget(false);

    auto* level = UIBuilder::Text(*view, "LevelName", {0, 570}, {900, 80}, "", 56, white.WithAlpha(0.8f), true);
    auto* result = UIBuilder::Text(*view, "GameResult", {0, 450}, {1000, 150}, "", 120, white, true);
    auto* message = UIBuilder::Text(*view, "AfterGameMessage", {0, 330}, {900, 80}, "", 56, white);

    std::vector<Heart> hearts;
    for (int i = 0; i < kHeartCountInView; ++i) {
        // Slots are 220 apart but 240 wide, so neighbouring glows overlap by 20 while the 160-wide
        // borders stay 60 apart.
        Object* slot = UIBuilder::Element(*view, "Heart" + std::to_string(i), {-220.0f + 220.0f * i, 160}, {240, 240});
        Heart heart;
        // The glow, the border and the main disc are added in this order so that each covers the
        // one before. The 160 border shows as a ring 18 wide around the 124 disc.
        auto* effect = UIBuilder::Image(*slot, "Effect", {0, 0}, {240, 240}, white.WithAlpha(0.55f),
                                        engine::Sprite::Glow(96, 0.45f));
        effect->SetRaycastTarget(false);
        heart.Effect = &effect->gameObject();
        heart.BorderImage = UIBuilder::Image(*slot, "Border", {0, 0}, {160, 160}, white, engine::Sprite::Circle(96));
        heart.MainImage = UIBuilder::Image(*slot, "Main", {0, 0}, {124, 124}, white, engine::Sprite::Circle(96));
        hearts.push_back(heart);
    }

    auto* earned = UIBuilder::Text(*view, "EarnedText", {0, -10}, {900, 70}, "", 52, white);
    UIBuilder::Text(*view, "LivesCaption", {0, -90}, {400, 44}, "LIVES", 32, white.WithAlpha(0.7f));
    auto* lives = UIBuilder::Text(*view, "TotalLives", {0, -150}, {400, 80}, "", 64, white, true);

    const Vec2 barSize{760, 40};
    UIBuilder::Image(*view, "ProgressTrack", {0, -270}, barSize, white.WithAlpha(0.25f),
                     UIBuilder::RoundedSprite(barSize, 20))
        ->SetRaycastTarget(false);
    // Same place and size as the track and added after it, so the filled part covers the track and
    // the rest of the track shows through as the empty part.
    auto* progress =
        UIBuilder::Image(*view, "Progress", {0, -270}, barSize, white, UIBuilder::RoundedSprite(barSize, 20));
    // The fill amount cuts the image from the left: 0.25 shows the first 190 of its 760 units. It
    // starts at 0 so the bar is empty until a value is set.
    progress->SetType(engine::UIImageType::Filled);
    progress->SetFillMethod(engine::FillMethod::Horizontal);
    progress->SetFillOrigin(engine::FillOrigin::Left);
    progress->SetFillAmount(0);
    progress->SetRaycastTarget(false);
    auto* percentage = UIBuilder::Text(*view, "ProgressText", {0, -335}, {600, 60}, "", 42, white);

    // The label is empty here because its text depends on the result; the component reaches it
    // through buttonText.
    auto main = UIBuilder::Button(*view, "MainButton", {0, -520}, {660, 150}, white, "", 60, white);
    auto skip =
        UIBuilder::Button(*view, "SkipButton", {0, -690}, {420, 100}, white.WithAlpha(0.85f), "SKIP", 44, white);

    // ---- the out-of-lives offer ----
    Object* offer = UIBuilder::Stretched(*view, "OfferView");
    auto* dim = UIBuilder::Stretched(*offer, "Dim")->AddComponent<engine::UIImage>();
    dim->SetColor({0, 0, 0, 0.45f});
    dim->SetRaycastTarget(false);  // the main and skip buttons below the card stay pressable
    // The card spans y from -270 to 350. The main button's top edge is at -445, so the card leaves
    // both lower buttons uncovered.
    Object& card = UIBuilder::Image(*offer, "Card", {0, 40}, {900, 620}, p.backgroundToColor.WithAlpha(1),
                                    UIBuilder::RoundedSprite({900, 620}, 60))
                       ->gameObject();
    UIBuilder::Text(card, "Title", {0, 220}, {800, 100}, "OUT OF LIVES", 72, ink, true);
    auto* offerText = UIBuilder::Text(card, "Description", {0, 110}, {780, 110},
                                      "Watch a video for 2 lives, or get 20 lives.", 42, ink.WithAlpha(0.8f));
    offerText->SetWordWrapping(true);
    // Positions are now relative to the card, whose centre is at y = 40: this button ends up at y
    // = 0 of the view and the next one at -160.
    auto video = UIBuilder::Button(card, "VideoButton", {0, -40}, {680, 130}, p.SuccessColor.WithAlpha(1),
                                   "WATCH VIDEO  +2", 50, p.backgroundFromColor.WithAlpha(1));
    auto buy = UIBuilder::Button(card, "LivesButton", {0, -200}, {680, 130}, p.WarningColor.WithAlpha(1),
                                 "GET 20 LIVES", 50, p.backgroundFromColor.WithAlpha(1));

    // ---- the main menu's top block (drawn over the view) ----
    Object* top = UIBuilder::Stretched(c, "TopBlock");
    auto* logo = UIBuilder::Text(*top, "DefaultLogo", {0, 800}, {900, 180}, "NEMBRA", 140, ink, true);
    // The frame covers y from 680 to 920. GameOver (840 to 910) and Score (705 to 835) fit inside
    // it but are its siblings, so switching the frame off does not switch them off.
    auto* frame = UIBuilder::Image(*top, "TopView", {0, 800}, {1000, 240}, ink.WithAlpha(0.08f),
                                   UIBuilder::RoundedSprite({1000, 240}, 48));
    frame->SetRaycastTarget(false);
    Object* gameOver = UIBuilder::Element(*top, "GameOver", {0, 875}, {1000, 70});
    auto* high = UIBuilder::Text(*gameOver, "HighText", {0, 0}, {940, 70}, "", 52, ink, true);
    Object* score = UIBuilder::Element(*top, "Score", {0, 770}, {1000, 130});
    // The four centres are 250 apart and the cells 240 wide, which leaves gaps of 10 and a row
    // from -495 to 495 inside the 1000-wide parent.
    auto* best = ScoreCell(*score, "HighScore", "BEST", -375, ink);
    auto* current = ScoreCell(*score, "CurrentScore", "SCORE", -125, ink);
    auto* attempts = ScoreCell(*score, "Attempt", "ATTEMPT", 125, ink);
    auto* reached = ScoreCell(*score, "LevelOfDeath", "LEVEL", 375, ink);

    // The result texts follow the view's state: white over it, the palette's ink over the menu.
    auto* topInk = top->AddComponent<TopBlockInk>();
    topInk->view = view;
    // The list is taken once, so this must come after the cells are built; a graphic added later
    // would not be recoloured. The stored alphas are 0.08 for the frame, 0.6 for the captions and
    // 1 for the values. The logo is left out and keeps the ink it was built with.
    for (Object* part : {&frame->gameObject(), gameOver, score})
        for (engine::UIGraphic* g : part->GetComponentsInChildren<engine::UIGraphic>(true))
            topInk->graphics.emplace_back(g, g->GetColor().a);

    // ---- the component ----
    auto* ui = holder->AddComponent<AfterGameUI>();
    ui->uiView = view;
    ui->offerView = offer;
    ui->DefaultLogo = &logo->gameObject();
    ui->GameOver = gameOver;
    ui->Score = score;
    ui->TopView = &frame->gameObject();
    ui->highText = high;
    ui->currentScore = current;
    ui->attempt = attempts;
    ui->levelOfDeath = reached;
    ui->highScore = best;
    ui->totalLives = lives;
    ui->WinTopParticle = engine::Sprite::Glow(128, 0.15f);
    ui->LoseTopParticle = engine::Sprite::Glow(128, 0.05f);
    ui->particleSystemTop = &particles->gameObject();
    ui->skipBtn = &skip.image->gameObject();
    ui->levelName = level;
    ui->gameResult = result;
    ui->afterGameMessage = message;
    ui->progressPercentageText = percentage;
    ui->earnedText = earned;
    ui->buttonText = main.label;
    ui->skipText = skip.label;
    ui->backgroundImg = background;
    ui->progressImg = progress;
    ui->Hearts = std::move(hearts);
    ui->WinProgressFillColor = p.SuccessColor.WithAlpha(1);
    ui->LoseProgressFillColor = p.ErrorColor.WithAlpha(1);
    ui->mainButton = main.button;
    ui->skipButton = skip.button;
    ui->videoButton = video.button;
    ui->livesButton = buy.button;

    // The handlers keep a handle instead of the raw pointer, so a click that arrives after the
    // component is gone does nothing.
    engine::Handle<AfterGameUI> self(ui);
    main.button->OnClick().Add([self] {
        if (self) self->OnButtonClick();
    });
    skip.button->OnClick().Add([self] {
        if (self) self->OnSkipButtonClick();
    });
    video.button->OnClick().Add([self] {
        if (self) self->OnWatchVideoClick();
    });
    // The 20-lives button shows the wait pop-up and asks the store for the item.
    buy.button->OnClick().Add([self] {
        if (!self) return;
        self->OnGet20LivesButtonClick();
        // Offline, the handler ends here: neither the store hook nor OnPurchased is called from
        // it.
        if (!ZelkoraAddOns::Addons::IsConnected()) return;
        if (ShellHooks::Get20LivesForGameOverUI) {
            ShellHooks::Get20LivesForGameOverUI();
        } else {
            // No store here: the purchase fails at once.
            if (Interface::PopUp) Interface::PopUp->Hide();
            self->OnPurchased(false);
        }
    });

    // The view is hidden and the handles are filled before the holder is switched on, so code that
    // runs on activation finds them set. ShowLogoUI then puts the block into its starting state.
    view->SetActive(false);
    holder->SetActive(true);
    ui->ShowLogoUI();
    return ui;
}

}  // namespace ProjectNembra
