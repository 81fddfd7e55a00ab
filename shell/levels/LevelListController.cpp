/*
 * Builds the level panel, opens and closes it, and decides which levels its lower list shows.
 * Build creates the objects and links each list's controller with its scroller and with this
 * component. From then on Show schedules BuildLists, which hands colours and stage titles to the
 * title list and a slice of LevelNames to the body list. buildCall_ and buildPending_ belong
 * together: whatever cancels the call must also clear the flag, or IsBuilding would go on
 * reporting a build that never comes.
 */
#include "shell/levels/LevelListController.h"

#include <algorithm>
#include <array>

#include "core/helpers/Algorithms.h"
#include "core/store/Database.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/levels/body/BodyController.h"
#include "shell/levels/title/TitleController.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

using LevelLists::BodyList::BodyController;
using LevelLists::TitleList::TitleController;

namespace {

// Halfway between a colour and black.
engine::Color Darker(engine::Color c) { return (c + engine::Color::Black()) * 0.5f; }

// A soft shadow under a plate, so the plates read as raised on a backdrop of their colour.
void Shadow(engine::Object& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size, float radius) {
    // Drawn 12 units lower than the plate. It ignores raycasts, so it takes no touches.
    UIBuilder::Image(parent, name, position + engine::Vec2{0, -12}, size, engine::Color(0, 0, 0, 0.18f),
                     UIBuilder::RoundedSprite(size, radius))
        ->SetRaycastTarget(false);
}

// An arm of width bar at 45 degrees cuts the square's edges at d = bar / 2 * sqrt(2) from the
// corner. For size 46 and bar 9, h is 23 and d about 6.36, so the first corner is (6.36, 0) and
// the notch after it (23, 16.64). The points must stay in order around the outline.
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

}  // namespace

// Integer division rounded up: level 10 gives 19 / 10 = 1, level 11 gives 20 / 10 = 2. Level 0
// would give 0 and is raised to 1, so no caller gets a stage below the first.
int LevelListController::StageOf(int level) { return std::max(1, (level + kLevelsPerStage - 1) / kLevelsPerStage); }

std::string LevelListController::ContactAddress() {
    return engine::Settings::GetString("contactMail", kDefaultContact);
}

std::vector<std::string> LevelListController::DefaultStageNames() {
    return {"FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH"};
}

const ColorPalette& LevelListController::Palette() const {
    return colorPalette ? *colorPalette : UIBuilder::PaletteOr(nullptr);
}

bool LevelListController::IsOpen() const { return root && root->ActiveSelf(); }

void LevelListController::Start() {
    LevelNames.clear();
    // The names are copied once. Changing levels after this doesn't reach the lists unless
    // LevelNames is filled again.
    for (const Level& level : levels) LevelNames.push_back(level.DisplayName);
}

// Closing the panel doesn't lead here, because Hide switches off root while this component sits on
// the holder. This covers the holder or the component being disabled during the delay.
void LevelListController::OnDisable() {
    buildCall_.Kill();
    buildPending_ = false;
}

void LevelListController::Show() {
    if (shining) shining(true);
    UIBuilder::SetShown(_main.Get(), false);
    UIBuilder::SetShown(root.Get(), true);
    // The line stays hidden until BuildLists has filled the rows it runs beside.
    UIBuilder::SetShown(timeLine ? &timeLine->gameObject() : nullptr, false);
    if (LoadingIndicator* spinner = Interface::Indicator.Get()) spinner->Show();
    // A second Show within the delay restarts the wait instead of leaving two builds queued.
    buildCall_.Kill();
    buildPending_ = true;
    // The callback holds a bare this, so the call is linked to the component's lifetime.
    buildCall_ = engine::Tween::DelayedCall(kBuildDelay, [this] { BuildLists(); }).SetLink(Watch());
}

void LevelListController::BuildLists() {
    buildPending_ = false;
    const ColorPalette& p = Palette();
    // On a dark palette the selected title is a darkened background colour and the others are a
    // faint one; on a light palette both come from UIColor. Darker halves each colour channel, so
    // 0.8 becomes 0.4.
    engine::Color selected, def, text;
    if (p.IsDark) {
        selected = Darker(p.backgroundToColor);
        def = Algorithms::Alpha(p.backgroundFromColor, 0.35f);
        text = p.UIColor;
    } else {
        selected = Darker(p.UIColor);
        def = p.UIColor;
        text = p.backgroundToColor;
    }
    if (TitleController* titles = titleController.Get()) titles->SetupTitleList(StageNames, selected, def, text);
    // The body opens on the stage of the furthest level: 14 gives stage 2, which lists the names
    // at indices 10 to 19.
    SetupBodyList(StageOf(Database::MaxLevel()));
    UIBuilder::SetShown(timeLine ? &timeLine->gameObject() : nullptr, true);
    if (LoadingIndicator* spinner = Interface::Indicator.Get()) spinner->Hide();
}

void LevelListController::Hide() {
    // Cancelled first, so that a waiting build can't refill the lists after they are cleared
    // below.
    buildCall_.Kill();
    buildPending_ = false;
    if (shining) shining(false);
    UIBuilder::SetShown(_main.Get(), true);
    UIBuilder::SetShown(root.Get(), false);
    for (engine::ListScroller* list : {titleController ? titleController->scroller.Get() : nullptr,
                                       bodyController ? bodyController->scroller.Get() : nullptr})
        if (list) list->ClearAll();
}

void LevelListController::SetupBodyList(int index) {
    // Stage 2 starts at 20 - 10 = 10. An index of 0 would give -10 and is raised to 0, which shows
    // the first stage. With 14 names, stage 2 gets four rows; a start past the last name gives an
    // empty list.
    const int start = std::max(0, index * kLevelsPerStage - kLevelsPerStage);
    std::vector<std::string> names;
    for (int i = start; i < start + kLevelsPerStage && i < static_cast<int>(LevelNames.size()); ++i)
        names.push_back(LevelNames[i]);
    const ColorPalette& p = Palette();
    // start goes along with the names, because the rows count from 1 and the body needs it to work
    // out real level numbers.
    if (BodyController* body = bodyController.Get())
        body->SetupBodyList(start, names, p.SuccessColor, p.ErrorColor, p.backgroundToColor, p.backgroundToColor,
                            Darker(p.backgroundToColor));
}

// Paints the fixed parts only; the cells of both lists get their colours when the lists are set
// up. Nothing here watches the palette, so call this again after its colours change. Empty handles
// are skipped.
void LevelListController::SetupColors() {
    const ColorPalette& p = Palette();
    for (engine::UIImage* image : {background.Get(), scrollBgBody.Get(), scrollBg.Get(), closeX.Get()})
        if (image) image->SetColor(p.backgroundToColor);
    if (auto* i = closeBtnBg.Get()) i->SetColor(p.UIColor);
    if (auto* t = title.Get()) t->SetColor(Darker(p.backgroundToColor));
    if (auto* i = timeLine.Get()) i->SetColor(Darker(p.backgroundToColor));
}

// The caller still has to set shining if the glow is to follow the panel; Show and Hide skip it
// while it is empty. The scene objects hold the returned component, so it isn't the caller's to
// delete.
LevelListController* LevelListController::Build(engine::Object* main, std::vector<Level> levels,
                                                std::shared_ptr<const ColorPalette> palette, engine::Scene* scene) {
    engine::Object* holder = UIBuilder::Holder("LevelList", scene);
    engine::Object& canvas = UIBuilder::Canvas(*holder, "LevelListCanvas", 240)->gameObject();
    engine::Object* panel = UIBuilder::Stretched(canvas, "LevelListPanel");
    auto* c = holder->AddComponent<LevelListController>();
    c->_main = main;
    c->root = panel;
    c->levels = std::move(levels);
    c->StageNames = DefaultStageNames();
    c->colorPalette = std::move(palette);

    c->background = UIBuilder::Stretched(*panel, "Background")->AddComponent<engine::UIImage>();
    c->title = UIBuilder::Text(*panel, "Title", {0, 820}, {640, 120}, kTitle, 84, engine::Color::White(), true);
    c->closeBtnBg =
        UIBuilder::Image(*panel, "Close", {410, 820}, {120, 120}, engine::Color::White(), engine::Sprite::Circle(120));
    c->closeX =
        UIBuilder::Image(c->closeBtnBg->gameObject(), "X", {0, 0}, {46, 46}, engine::Color::White(), Cross(46, 9));
    // The cross lies on top of the round button, so it must let touches through to it.
    c->closeX->SetRaycastTarget(false);
    // The click handler keeps a handle instead of the raw pointer, so a click after the controller
    // is gone does nothing.
    engine::Handle<LevelListController> self = c;
    c->closeBtnBg->gameObject().AddComponent<engine::UIButton>()->OnClick().Add([self] {
        if (LevelListController* l = self.Get()) l->Hide();
    });

    // The stage titles: a strip of 3.5 cells across.
    const engine::Vec2 stripAt{0, 640}, strip{960, 130};
    Shadow(*panel, "StagesShadow", stripAt, {1000, 170}, 85);
    c->scrollBg = UIBuilder::Image(*panel, "StagesBackground", stripAt, {1000, 170}, engine::Color::White(),
                                   UIBuilder::RoundedSprite({1000, 170}, 85));
    engine::Object* stages = UIBuilder::Element(*panel, "Stages", stripAt, strip);
    auto* stageList = stages->AddComponent<engine::ListScroller>();
    stageList->direction = engine::ListScroller::Direction::Horizontal;
    auto* titles = stages->AddComponent<TitleController>();
    titles->scroller = stageList;
    titles->debugger = stages->GetComponent<engine::RectTransform>();
    // The title controller needs the way back to this component as well as its own scroller and
    // rect.
    titles->levelListController = c;
    stageList->SetDataSource(titles);
    c->titleController = titles;

    // The levels of the selected stage on a time line: 11.5 rows high.
    const engine::Vec2 bodyAt{0, -190}, body{960, 1380};
    Shadow(*panel, "LevelsShadow", bodyAt, {1000, 1440}, 60);
    c->scrollBgBody = UIBuilder::Image(*panel, "LevelsBackground", bodyAt, {1000, 1440}, engine::Color::White(),
                                       UIBuilder::RoundedSprite({1000, 1440}, 60));
    // The plate spans x from -500 to 500, so the line runs 80 units inside its left edge. Centred
    // at y -140 and 1140 high, it reaches from -710 to 430, within the plate's -910 to 530.
    c->timeLine = UIBuilder::Image(*panel, "TimeLine", {-420, bodyAt.y + 50}, {6, 1140}, engine::Color::White(),
                                   UIBuilder::RoundedSprite({6, 1140}, 3));
    c->timeLine->SetRaycastTarget(false);
    engine::Object* rows = UIBuilder::Element(*panel, "Levels", bodyAt, body);
    auto* levelList = rows->AddComponent<engine::ListScroller>();
    levelList->padding = 30;
    auto* bodyController = rows->AddComponent<BodyController>();
    bodyController->scroller = levelList;
    bodyController->debugger = rows->GetComponent<engine::RectTransform>();
    bodyController->levelListController = c;
    levelList->SetDataSource(bodyController);
    c->bodyController = bodyController;

    c->SetupColors();
    // The panel goes off before the holder goes on, so it stays closed until Show. By then levels
    // is in place for Start to read.
    panel->SetActive(false);
    holder->SetActive(true);
    return c;
}

}  // namespace ProjectNembra
