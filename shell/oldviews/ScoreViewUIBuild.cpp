// The score view's objects, laid out in the 1080 x 1920 reference: a full-screen
// background, the title, the current score on its badge, the best score beside its icon,
// the big play button (its loading, try-again and next-level images in one place) and the
// home and statistics buttons below it; and its particle effect (six systems per list).
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/Sprite.h"
#include "shell/oldviews/ScoreViewEffect.h"
#include "shell/oldviews/ScoreViewUI.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Color;
using engine::Object;
using engine::UIImage;
using engine::Vec2;

namespace {

// The front image is also the object that carries the button, so the icons and the presses both
// belong to it.
struct RoundButton {
    engine::UIButton* button = nullptr;
    UIImage* back = nullptr;
    UIImage* front = nullptr;
};

// Makes two equal discs, the back 12 lower: the play button's front at y -250 has its back at
// -262. Unlike the lose view's buttons there is no clear face, as the front disc takes the presses
// itself.
RoundButton MakeRoundButton(Object& parent, const std::string& name, Vec2 position, float diameter, Color back,
                            Color front) {
    RoundButton b;
    b.back = UIBuilder::Image(parent, name + "Back", {position.x, position.y - 12}, {diameter, diameter}, back,
                              engine::Sprite::Circle(128));
    // Keeps the visible strip under the front from catching presses.
    b.back->SetRaycastTarget(false);
    b.front = UIBuilder::Image(parent, name, position, {diameter, diameter}, front, engine::Sprite::Circle(128));
    b.button = b.front->gameObject().AddComponent<engine::UIButton>();
    return b;
}

// The icon is a child of the front disc at its centre, so it moves and hides with it. It must
// ignore presses, or it would cover the middle of the button.
UIImage* Icon(const RoundButton& b, const std::string& name, float size, Color ink, std::shared_ptr<engine::Sprite> s) {
    auto* icon = UIBuilder::Image(b.front->gameObject(), name, {0, 0}, {size, size}, ink, std::move(s));
    icon->SetRaycastTarget(false);
    return icon;
}

// Makes exactly as many systems as ScoreViewEffect demands of a list, named by index from Main0 to
// Main5, so a list built here passes its completeness test.
std::vector<engine::Handle<engine::ParticleSystem>> Systems(Object& parent, const std::string& name) {
    std::vector<engine::Handle<engine::ParticleSystem>> list;
    for (std::size_t i = 0; i < ScoreViewEffect::kSystemsPerList; ++i) {
        Object* o = Object::Create(name + std::to_string(i), parent.transform());
        list.emplace_back(o->AddComponent<engine::ParticleSystem>());
    }
    return list;
}

}  // namespace

// Builds the objects, then the component, then the click handlers, and switches the holder on
// last. The texts for the title and the scores start empty and get their content in Show.
ScoreViewUI* ScoreViewUI::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    const Color ink = p.UIColor.WithAlpha(1);
    const Color from = p.backgroundFromColor.WithAlpha(1);
    const Color to = p.backgroundToColor.WithAlpha(1);
    // The same half-transparent shade that UpdateColors gives the button backs, so a later repaint
    // with the same palette keeps the look.
    const Color half = from.WithAlpha(kButtonBackAlpha);

    Object* holder = UIBuilder::Holder("ScoreViewUI", scene);
    // Sorting order 110 puts this view over the lose view's canvas at 105.
    auto* canvas = UIBuilder::Canvas(*holder, "ScoreViewCanvas", 110);
    Object& c = canvas->gameObject();

    Object* view = UIBuilder::Stretched(c, "ScoreView");
    // Made first, so everything else in the view is drawn over it.
    auto* background = UIBuilder::Stretched(*view, "AllBackground")->AddComponent<UIImage>();
    background->SetColor(to);

    // The height of 260 leaves room for two lines at size 110, which the completed-level title
    // needs.
    auto* title = UIBuilder::Text(*view, "Title", {0, 560}, {900, 260}, "", 110, ink, true);

    // A corner radius of 100 is half the height of 200, so the badge's ends are half circles. Its
    // colours are reversed against the rest of the view: ink for the badge, the background colour
    // for the number on it.
    auto* currentBack = UIBuilder::Image(*view, "CurrentScoreBackground", {0, 250}, {560, 200}, ink,
                                         UIBuilder::RoundedSprite({560, 200}, 100));
    currentBack->SetRaycastTarget(false);
    auto* current = UIBuilder::Text(*view, "CurrentScore", {0, 250}, {500, 160}, "", 120, to, true);

    auto* highIcon =
        UIBuilder::Image(*view, "HighScoreImg", {-120, 80}, {70, 70}, ink, engine::Sprite::Diamond(64, 64));
    highIcon->SetRaycastTarget(false);
    auto* high = UIBuilder::Text(*view, "HighScore", {60, 80}, {300, 80}, "", 60, ink, true);

    RoundButton play = MakeRoundButton(*view, "PlayButton", {0, -250}, 340, half, from);
    // The three icons lie on top of each other and all start active. Show leaves only the loading
    // one on, and OnLevelSwapped later picks between the other two.
    auto* loading = Icon(play, "LoadingImg", 130, ink, engine::Sprite::Ring(96, 14));
    auto* tryAgain = Icon(play, "TryAgainImg", 150, ink, engine::Sprite::Ring(96, 24));
    auto* next = Icon(play, "NextLevelImg", 150, ink, engine::Sprite::Diamond(96, 96));

    // Home and statistics mirror each other about the centre: at 220 either side with a diameter
    // of 170, each covers 135 to 305 from the middle.
    RoundButton home = MakeRoundButton(*view, "HomeButton", {-220, -600}, 170, half, from);
    auto* homeIcon = Icon(home, "HomeImg", 70, ink, engine::Sprite::Square(64));
    RoundButton stats = MakeRoundButton(*view, "StatsButton", {220, -600}, 170, half, from);
    auto* statsIcon = Icon(stats, "StatsImg", 70, ink, engine::Sprite::Diamond(48, 80));

    // A child of the view, so the particle systems are switched off together with it.
    Object* effectObject = UIBuilder::Element(*view, "ViewEffect", {0, 0}, {1080, 1920});
    auto* effect = effectObject->AddComponent<ScoreViewEffect>();
    effect->mainParticles = Systems(*effectObject, "Main");
    effect->death1Particles = Systems(*effectObject, "Death1");
    effect->death2Particles = Systems(*effectObject, "Death2");
    effect->glowParticles = Systems(*effectObject, "Glow");

    // Build leaves toHide, gameOverUI, colorPalette, shining and showLeaderboard empty for the
    // scene to set. Until colorPalette is set, UpdateColors returns at once and the effect has no
    // palette to paint from.
    auto* ui = holder->AddComponent<ScoreViewUI>();
    ui->main = view;
    ui->playButton = play.button;
    ui->titleText = title;
    ui->currentScoreText = current;
    ui->highScoreText = high;
    ui->allBackgroundImg = background;
    ui->currentScoreBackgroundImg = currentBack;
    ui->tryAgainImg = tryAgain;
    ui->nextLevelImg = next;
    ui->loadingImg = loading;
    ui->highScoreImg = highIcon;
    ui->statsImg = statsIcon;
    ui->homeImg = homeIcon;
    ui->mainButtonBgFront = play.front;
    ui->mainButtonBgBack = play.back;
    ui->statsButtonBgFront = stats.front;
    ui->statsButtonBgBack = stats.back;
    ui->homeButtonBgFront = home.front;
    ui->homeButtonBgBack = home.back;
    ui->viewEffect = effect;
    ui->homeButton = home.button;
    ui->statsButton = stats.button;

    // Each handler copies this handle and tests it, so a press after the component is destroyed is
    // ignored.
    engine::Handle<ScoreViewUI> self(ui);
    play.button->OnClick().Add([self] {
        if (self) self->MainButtonClick();
    });
    home.button->OnClick().Add([self] {
        if (self) self->HomeButtonClick();
    });
    stats.button->OnClick().Add([self] {
        if (self) self->StatsButtonClick();
    });

    // The view goes off before the holder goes on: the component becomes active with its fields
    // set while nothing is shown. Show later switches on only the view.
    view->SetActive(false);
    holder->SetActive(true);
    return ui;
}

}  // namespace ProjectNembra
