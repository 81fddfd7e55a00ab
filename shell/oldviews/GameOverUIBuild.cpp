// The lose view's objects, laid out in the 1080 x 1920 reference: the main menu's top
// block across the top; below it, over a shadow, the title panel, the lives panel with the
// countdown, the continue (or video) and get-lives buttons, the description panel and the
// skip button. Every panel and button part is a back (its shade, a little lower) and a
// front.
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/oldviews/GameOverUI.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingWithText.h"
#include "shell/widgets/CountDownExtension.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Color;
using engine::Object;
using engine::UIImage;
using engine::Vec2;

namespace {

// How far a panel's back sits below its front. MakePanel subtracts it from y, so a front at y 470
// has its back at 460 and a strip 10 high shows under it.
constexpr float kShade = 10;

// Both pointers are only carried from MakePanel to the field assignments at the end of Build,
// where the component takes them for later recolouring.
struct Panel {
    UIImage* back = nullptr;
    UIImage* front = nullptr;
};

// Front and back share one rounded sprite whose corner radius is 0.3 of the shorter side: 45 for a
// 900 x 150 panel, 42 for a 140 x 140 icon block. The back is created first, so the front covers
// all but its lower edge.
Panel MakePanel(Object& parent, const std::string& name, Vec2 position, Vec2 size, Color back, Color front) {
    const auto sprite = UIBuilder::RoundedSprite(size, std::min(size.x, size.y) * 0.3f);
    Panel panel;
    panel.back = UIBuilder::Image(parent, name + "Back", {position.x, position.y - kShade}, size, back, sprite);
    panel.front = UIBuilder::Image(parent, name + "Front", position, size, front, sprite);
    // Inside a button both images lie over its clear face and would take the presses meant for it.
    panel.back->SetRaycastTarget(false);
    panel.front->SetRaycastTarget(false);
    return panel;
}

// A button of an icon block and a text block.
struct TwoPartButton {
    Object* root = nullptr;
    engine::UIButton* button = nullptr;
    Panel icon, text;
    UIImage* iconImage = nullptr;
    engine::UIText* label = nullptr;
};

// Places the parts relative to the face, which spans x -350 to 350: the icon block covers -350 to
// -210 and the text block -180 to 340, leaving a gap of 30 between them. Only y is a parameter,
// since these buttons are all centred.
TwoPartButton MakeButton(Object& parent, const std::string& name, float y, const std::string& caption, Color back,
                         Color front, Color ink, std::shared_ptr<engine::Sprite> iconSprite) {
    TwoPartButton b;
    // A clear face over the whole button takes the presses.
    auto* face = UIBuilder::Image(parent, name, {0, y}, {700, 150}, {1, 1, 1, 0});
    // The root is the face's own object and the parent of every other part, so switching it off
    // hides the whole button at once.
    b.root = &face->gameObject();
    b.button = b.root->AddComponent<engine::UIButton>();
    b.icon = MakePanel(*b.root, "Icon", {-280, 0}, {140, 140}, back, front);
    b.text = MakePanel(*b.root, "Text", {80, 0}, {520, 140}, back, front);
    b.iconImage = UIBuilder::Image(*b.root, "IconImage", {-280, 0}, {80, 80}, ink, std::move(iconSprite));
    b.iconImage->SetRaycastTarget(false);
    b.label = UIBuilder::Text(*b.root, "Label", {80, 0}, {480, 110}, caption, 52, ink, true);
    return b;
}

// The four numbers of the top block's score part, each under a small caption.
engine::UIText* ScoreCell(Object& parent, const char* name, const char* caption, float x, Color ink) {
    // Only the number's text is returned, and it starts empty for the component to fill. The
    // caption keeps the words and the faded ink given here, as no field refers to it.
    UIBuilder::Text(parent, std::string(name) + "Caption", {x, 32}, {240, 44}, caption, 28, ink.WithAlpha(0.6f));
    return UIBuilder::Text(parent, name, {x, -18}, {240, 64}, "", 48, ink, true);
}

}  // namespace

// Creates the objects first, then hands their pointers to the component, binds the clicks and only
// then switches the holder on. A new element needs both its creation and its field assignment
// below, or the component cannot reach it.
GameOverUI* GameOverUI::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    // The palette's own alpha is dropped, so panels and text start opaque; see-through parts get
    // their alpha explicitly, as the button backs do through half.
    const Color ink = p.UIColor.WithAlpha(1);
    const Color from = p.backgroundFromColor.WithAlpha(1);
    const Color to = p.backgroundToColor.WithAlpha(1);
    const Color half = from.WithAlpha(kButtonBackAlpha);

    Object* holder = UIBuilder::Holder("GameOverUI", scene);
    // Sorting order 105 keeps this canvas under the score view's, which uses 110.
    auto* canvas = UIBuilder::Canvas(*holder, "GameOverCanvas", 105);
    Object& c = canvas->gameObject();

    // ---- the lose view ----
    Object* view = UIBuilder::Stretched(c, "LoseView");
    // The shadow is the first child of the view, so the panels made after it are drawn over it.
    auto* shadow = UIBuilder::Stretched(*view, "Shadow")->AddComponent<UIImage>();
    shadow->SetColor(from.WithAlpha(kShadowAlpha));

    // The title's text is a sibling of its panel, not a child, so both carry the position 470 and
    // must be moved together. The description and skip panels below are built the same way.
    const Panel title = MakePanel(*view, "Title", {0, 470}, {900, 150}, to, from);
    auto* titleText = UIBuilder::Text(*view, "TitleText", {0, 470}, {840, 120}, "GAME OVER", 80, ink, true);

    const Panel topPanel = MakePanel(*view, "Top", {0, 180}, {900, 360}, to, from);
    // The caption and the number are children of this element, so the component can shift both
    // through the one rect it keeps. Their positions add to its own: the caption lands at 200 +
    // 110 = 310 and the number at 230, inside the panel's span of 0 to 360.
    Object* livesRectObject = UIBuilder::Element(*view, "LivesCount", {0, 200}, {900, 360});
    auto* livesRect = livesRectObject->GetComponent<engine::RectTransform>();
    UIBuilder::Text(*livesRectObject, "LivesCaption", {0, 110}, {500, 50}, "LIVES", 36, ink.WithAlpha(0.7f));
    auto* topLives = UIBuilder::Text(*livesRectObject, "TopLives", {0, 30}, {500, 110}, "", 96, ink, true);

    // Stands in the lower part of the same panel: the text at 60 + 25 = 85 and the bar at 60 - 30
    // = 30. Hiding this one object removes the text and the bar together.
    Object* countDown = UIBuilder::Element(*view, "CountDown", {0, 60}, {760, 110});
    const Vec2 sliderSize{700, 24};
    // Same place and size as the bar made next, so it shows only where that bar has drained.
    auto* sliderBack = UIBuilder::Image(*countDown, "TopSliderBack", {0, -30}, sliderSize, to,
                                        UIBuilder::RoundedSprite(sliderSize, 12));
    auto* slider =
        UIBuilder::Image(*countDown, "TopSlider", {0, -30}, sliderSize, from, UIBuilder::RoundedSprite(sliderSize, 12));
    // Filled from the left, the bar shrinks towards its left end without being resized: an amount
    // of 0.25 leaves 175 of its 700 units. It starts full.
    slider->SetType(engine::UIImageType::Filled);
    slider->SetFillMethod(engine::FillMethod::Horizontal);
    slider->SetFillOrigin(engine::FillOrigin::Left);
    slider->SetFillAmount(1);
    auto* countText = UIBuilder::Text(*countDown, "CountDownText", {0, 25}, {300, 60}, "", 48, ink, true);
    // The extension and the component are given the same bar and text, so replacing either object
    // means setting it in both.
    auto* countDownExtension = countDown->AddComponent<CountDownExtension>();
    countDownExtension->slider = slider;
    countDownExtension->val = countText;

    // This button and the video button share one place at y -100, so showing both would stack
    // them. Each root goes to the component separately, to be switched on its own.
    auto cont = MakeButton(*view, "ContinueButton", -100, "CONTINUE", half, from, ink, engine::Sprite::Circle(64));
    auto video =
        MakeButton(*view, "WatchVideoButton", -100, "WATCH VIDEO", half, from, ink, engine::Sprite::Diamond(64, 64));
    // A child of the view rather than of the video button, so hiding that button does not hide
    // this mark; the component gets its object as a separate field. It sits at the button's upper
    // right corner.
    auto* watchVideoImg =
        UIBuilder::Image(*view, "WatchVideoImg", {400, -30}, {70, 70}, ink, engine::Sprite::Glow(64, 0.4f));
    watchVideoImg->SetRaycastTarget(false);
    auto lives = MakeButton(*view, "GetLivesButton", -280, "GET 20 LIVES", half, from, ink, engine::Sprite::Circle(64));
    // The badges hang on the button's root and are hidden with it. Their positions are relative to
    // it: with the button at y -280 they stand at -220 and -340, over the right end of the text
    // block.
    const Panel badge1 = MakePanel(*lives.root, "GetLives1", {300, 60}, {80, 50}, half, from);
    const Panel badge2 = MakePanel(*lives.root, "GetLives2", {300, -60}, {80, 50}, half, from);

    const Panel bottom = MakePanel(*view, "Bottom", {0, -470}, {900, 150}, to, from);
    // The text spans x -410 to 230 and the number beside it 240 to 420, so the two stay apart
    // inside a panel that ends at 450. A longer sentence has to wrap, not widen.
    auto* bottomDesc =
        UIBuilder::Text(*view, "BottomDesc", {-90, -470}, {640, 110}, "Continue where you lost for one life.", 40, ink);
    bottomDesc->SetWordWrapping(true);
    auto* bottomLives = UIBuilder::Text(*view, "BottomLives", {330, -470}, {180, 110}, "-1", 64, ink, true);

    const Panel skipPanel = MakePanel(*view, "Skip", {0, -650}, {420, 110}, to, from);
    // Made after the skip panel and over the same rectangle, this clear image carries the button,
    // since the panel's own images ignore presses. Panel, face and text each repeat the position
    // -650.
    auto* skipFace = UIBuilder::Image(*view, "SkipButton", {0, -650}, {420, 110}, {1, 1, 1, 0});
    auto* skip = skipFace->gameObject().AddComponent<engine::UIButton>();
    auto* skipText = UIBuilder::Text(*view, "SkipText", {0, -650}, {380, 90}, "SKIP", 48, ink, true);

    // ---- the main menu's top block ----
    Object* top = UIBuilder::Stretched(c, "TopBlock");
    // The logo and the score frame occupy the same place. The frame, the game-over line and the
    // score row are separate siblings, so each can be switched without the others. The whole block
    // hangs on the canvas beside the lose view and stays when that view is hidden.
    auto* logo = UIBuilder::Text(*top, "DefaultLogo", {0, 800}, {900, 180}, "NEMBRA", 140, ink, true);
    auto* frame = UIBuilder::Image(*top, "TopView", {0, 800}, {1000, 240}, ink.WithAlpha(0.08f),
                                   UIBuilder::RoundedSprite({1000, 240}, 48));
    frame->SetRaycastTarget(false);
    Object* gameOver = UIBuilder::Element(*top, "GameOver", {0, 875}, {1000, 70});
    auto* high = UIBuilder::Text(*gameOver, "HighText", {0, 0}, {940, 70}, "", 52, ink, true);
    Object* score = UIBuilder::Element(*top, "Score", {0, 770}, {1000, 130});
    // The four cells are 250 apart and 240 wide, which leaves 10 between neighbours and spans -495
    // to 495 of the row's 1000.
    auto* best = ScoreCell(*score, "HighScore", "BEST", -375, ink);
    auto* current = ScoreCell(*score, "CurrentScore", "SCORE", -125, ink);
    auto* attempts = ScoreCell(*score, "Attempt", "ATTEMPT", 125, ink);
    auto* reached = ScoreCell(*score, "LevelOfDeath", "LEVEL", 375, ink);
    // The stored lives, in the top block's corner.
    auto* totalLives = UIBuilder::Text(*top, "TotalLives", {440, 900}, {160, 60}, "", 44, ink, true);

    // ---- the component ----
    auto* ui = holder->AddComponent<GameOverUI>();
    ui->DefaultLogo = &logo->gameObject();
    ui->GameOver = gameOver;
    ui->Score = score;
    ui->TopView = &frame->gameObject();
    ui->highText = high;
    ui->currentScore = current;
    ui->attempt = attempts;
    ui->levelOfDeath = reached;
    ui->highScore = best;
    ui->totalLives = totalLives;
    // The palette argument only colours the objects built here; the component does not keep it.
    ui->colorPalette = nullptr;
    ui->loseView = view;
    // The component gets the buttons' root objects for showing and hiding; the button components
    // themselves follow further down.
    ui->loseContinueButton = cont.root;
    ui->loseWatchVideoButton = video.root;
    ui->loseCountDown = countDown;
    ui->watchVideoImg = &watchVideoImg->gameObject();
    ui->loseCountDownExtension = countDownExtension;
    ui->loseLivesCountRect = livesRect;
    ui->loseTitleBack = title.back;
    ui->loseTitleFront = title.front;
    ui->loseTopBack = topPanel.back;
    ui->loseTopFront = topPanel.front;
    ui->loseBottomBack = bottom.back;
    ui->loseBottomFront = bottom.front;
    ui->loseSkipBack = skipPanel.back;
    ui->loseSkipFront = skipPanel.front;
    ui->loseTopSlider = slider;
    ui->loseTopSliderBack = sliderBack;
    ui->loseGetLivesButtonTextFront = lives.text.front;
    ui->loseGetLivesButtonTextBack = lives.text.back;
    ui->loseGetLivesButtonIconFront = lives.icon.front;
    ui->loseGetLivesButtonIconBack = lives.icon.back;
    ui->loseWatchVideoButtonTextFront = video.text.front;
    ui->loseContinueButtonTextFront = cont.text.front;
    ui->loseContinueButtonTextBack = cont.text.back;
    ui->loseContinueButtonIconFront = cont.icon.front;
    ui->loseContinueButtonIconBack = cont.icon.back;
    ui->loseWatchVideoButtonTextBack = video.text.back;
    ui->loseWatchVideoButtonIconFront = video.icon.front;
    ui->loseWatchVideoButtonIconBack = video.icon.back;
    ui->loseTitleText = titleText;
    ui->loseCountDownText = countText;
    ui->loseTopLivesText = topLives;
    ui->loseGetLivesText = lives.label;
    ui->loseContinueText = cont.label;
    ui->loseBottomDescText = bottomDesc;
    ui->loseBottomLivesText = bottomLives;
    ui->loseWatchVideoText = video.label;
    ui->loseSkipText = skipText;
    ui->loseContinueIcon = cont.iconImage;
    ui->loseGetLivesIcon = lives.iconImage;
    ui->loseWatchVideoIcon = video.iconImage;
    ui->getLives1Back = badge1.back;
    ui->getLives1Front = badge1.front;
    ui->getLives2Front = badge2.front;
    ui->getLives2Back = badge2.back;
    ui->shadowImg = shadow;
    ui->continueButton = cont.button;
    ui->videoButton = video.button;
    ui->getLivesButton = lives.button;
    ui->skipButton = skip;

    // The handlers hold a handle instead of the raw pointer and test it on each click, so a click
    // that comes after the component is gone does nothing.
    engine::Handle<GameOverUI> self(ui);
    cont.button->OnClick().Add([self] {
        if (self) self->OnLoseContinueButtonClick();
    });
    video.button->OnClick().Add([self] {
        if (self) self->WatchVideoButtonClick();
    });
    lives.button->OnClick().Add([self] {
        if (self) self->Get20LivesButtonClick();
    });
    skip->OnClick().Add([self] {
        if (self) self->OnLoseSkipButtonClick();
    });

    // The lose view is hidden before the holder goes on, so it does not appear during the build.
    // ShowLogoUI comes last because it needs the fields set above.
    view->SetActive(false);
    holder->SetActive(true);
    ui->ShowLogoUI();
    return ui;
}

}  // namespace ProjectNembra
