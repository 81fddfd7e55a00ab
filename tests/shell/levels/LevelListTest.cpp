/*
 * Checks the level panel from opening to closing: Show hides the menu, raises the spinner and, a
 * second later, fills a title list of stages and a body list of up to ten levels. The stored
 * furthest level decides which stage is selected and which levels are completed, and touching an
 * open stage swaps the levels below it. Tests call Make to build the panel and then Open to store
 * the furthest level and wait out the delay; the lists stay empty before that. Selection is kept
 * in the records, whose change events the stage cells follow.
 */
#include "shell/levels/LevelListController.h"

#include "../ShellFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/levels/body/BodyController.h"
#include "shell/levels/body/CellView.h"
#include "shell/levels/title/CellView.h"
#include "shell/levels/title/TitleController.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using namespace ProjectNembra::LevelLists;
using ZelkoraAddOns::Database;

namespace {

// Each call returns a new palette with the same values, so a test can compare against its own copy
// without reaching into the panel. The colours all differ, so a part painted from the wrong field
// fails its check.
std::shared_ptr<ColorPalette> MakePalette(bool dark) {
    auto p = std::make_shared<ColorPalette>();
    p->IsDark = dark;
    p->UIColor = engine::Color(0.9f, 0.8f, 0.7f, 1);
    p->backgroundFromColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
    p->backgroundToColor = engine::Color(0.4f, 0.2f, 0.6f, 0.5f);
    p->SuccessColor = engine::Color(0, 1, 0, 1);
    p->ErrorColor = engine::Color(1, 0, 0, 1);
    return p;
}

// Ids count from 1, and the third value, such as L11, is the one BodyNames reads back from the
// body's records.
std::vector<Level> Named(int count) {
    std::vector<Level> levels;
    for (int i = 1; i <= count; ++i) levels.push_back(Level{i, "Level" + std::to_string(i), "L" + std::to_string(i)});
    return levels;
}

TEST(LevelListRecords, SelectedRaisesItsEventOnlyWhenTheValueChanges) {
    TitleList::Data title;
    BodyList::Data body;
    std::vector<bool> titleEvents, bodyEvents;
    title.selectedChanged.Add([&](bool v) { titleEvents.push_back(v); });
    body.selectedChanged.Add([&](bool v) { bodyEvents.push_back(v); });
    // A record starts unselected, so the first false is silent. Then true, false and the last true
    // raise events, while each repeated value raises none: six calls, three events.
    for (bool v : {false, true, true, false, false, true}) {
        title.SetSelected(v);
        body.SetSelected(v);
    }
    EXPECT_EQ(titleEvents, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(bodyEvents, titleEvents);
    // An unfilled record has Id -1, which can't be mistaken for a stage or level, as those count
    // from 1.
    EXPECT_EQ(TitleList::Data().Id, -1);
    EXPECT_EQ(BodyList::Data().Id, -1);
}

// The panel over a stand-in menu, with the alert and the spinner, 20 levels and a dark
// palette unless a test says otherwise.
class LevelListTest : public ShellTest {
protected:
    LevelListController* panel = nullptr;
    engine::Object* menu = nullptr;
    AlertDialog* alert = nullptr;
    // Gets one entry for each call of the panel's shining callback, in order: true on Show, false
    // on Hide.
    std::vector<bool> shining;

    // Show raises the indicator and a closed stage raises the alert, so both are built along with
    // the panel. The panel is left closed; Open or Show comes next.
    void Make(int levelCount = 20, bool dark = true) {
        alert = AlertDialog::Build();
        LoadingIndicator::Build();
        menu = engine::Object::Create("Menu");
        panel = LevelListController::Build(menu, Named(levelCount), MakePalette(dark));
        panel->shining = [this](bool on) { shining.push_back(on); };
        engine::Engine::Step();
    }
    void Open(int maxLevel) {
        // The level is stored before Show, because the panel picks its stage from the stored value
        // each time it opens.
        Database::SetMaxLevel(maxLevel);
        panel->Show();
        // The lists are built one second after Show; 1.1 seconds gets past that point.
        engine::Engine::RunSeconds(1.1f);
    }
    // This and Body dereference the panel's handles without a check, so they are for use after
    // Make and while the panel is alive.
    TitleList::TitleController& Titles() { return *panel->titleController.Get(); }
    BodyList::BodyController& Body() { return *panel->bodyController.Get(); }
    // Returns the ids within the stage shown, not the level numbers: with stage two open, level 11
    // appears as 1.
    std::vector<int> Completed() {
        std::vector<int> ids;
        for (const auto& d : Body()._data)
            if (d->isCompleted) ids.push_back(d->Id);
        return ids;
    }
    std::vector<std::string> BodyNames() {
        std::vector<std::string> names;
        for (const auto& d : Body()._data) names.push_back(d->Name);
        return names;
    }
    // Gives 0 when no stage is selected, and the last one if several were, so comparing with a
    // stage id also catches a missing selection.
    int SelectedStage() {
        int stage = 0;
        for (const auto& d : Titles()._data)
            if (d->Selected()) stage = d->Id;
        return stage;
    }
    // Stage ids start at 1 and cell indexes at 0, hence the minus one. The cast gives null if
    // there is no such cell.
    TitleList::CellView* StageCell(int id) {
        // The first four stages show without a scroll.
        return dynamic_cast<TitleList::CellView*>(Titles().scroller->CellAt(id - 1));
    }
};

TEST_F(LevelListTest, ShowHidesTheMenuAndBuildsTheListsASecondLater) {
    Make();
    Database::SetMaxLevel(1);
    panel->Show();
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(Interface::Indicator->isVisible);
    EXPECT_FALSE(panel->timeLine->gameObject().ActiveSelf());
    EXPECT_EQ(shining, (std::vector<bool>{true}));
    // Checks at 0.9 and then 1.1 seconds close in on the one-second delay from both sides.
    engine::Engine::RunSeconds(0.9f);
    EXPECT_TRUE(Body()._data.empty());
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(Body()._data.size(), 10u);
    EXPECT_TRUE(panel->timeLine->gameObject().ActiveSelf());
    EXPECT_FALSE(Interface::Indicator->isVisible);
    // All ten cells are active at once, so other tests can fetch a level's cell without scrolling
    // first.
    EXPECT_EQ(Body().scroller->ActiveCells().size(), 10u);
}

TEST_F(LevelListTest, TheFurthestLevelPicksTheStageAndTheCompletedLevels) {
    struct Case {
        int maxLevel, stage;
        std::vector<std::string> firstAndLast;
        std::vector<int> completed;
    };
    // Ten levels make a stage, so level 10 is the last of stage one and 11 the first of stage two.
    // The furthest level itself is not completed: 10 gives ids 1 to 9, 11 gives none, and 12 gives
    // id 1, which is level 11.
    const Case cases[] = {
        {1, 1, {"L1", "L10"}, {}},
        {10, 1, {"L1", "L10"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {11, 2, {"L11", "L20"}, {}},
        {12, 2, {"L11", "L20"}, {1}},
    };
    Make();
    for (const Case& c : cases) {
        Open(c.maxLevel);
        EXPECT_EQ(SelectedStage(), c.stage) << c.maxLevel;
        EXPECT_EQ(BodyNames().front(), c.firstAndLast[0]) << c.maxLevel;
        EXPECT_EQ(BodyNames().back(), c.firstAndLast[1]) << c.maxLevel;
        EXPECT_EQ(Completed(), c.completed) << c.maxLevel;
        // The first record is selected whatever the furthest level is, so this flag does not mark
        // the player's current level.
        EXPECT_TRUE(Body()._data.front()->Selected());
        panel->Hide();
    }
}

TEST_F(LevelListTest, StageTwoBehindLevelElevenShowsStageOneAllCompleted) {
    Make();
    Open(11);
    // Going back to stage one from level 11 shows all ten as completed, since each of them lies
    // below the furthest level.
    StageCell(1)->OnSelected();
    EXPECT_EQ(SelectedStage(), 1);
    EXPECT_EQ(Completed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(LevelListTest, TheTitleListShowsExactlyTheStageNames) {
    Make();
    // The names are replaced after Make but before Open, in time for the delayed build of the
    // title list.
    panel->StageNames = {"A", "B", "C"};
    Open(1);
    ASSERT_EQ(Titles()._data.size(), 3u);
    EXPECT_EQ(Titles().scroller->NumberOfCells(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Titles()._data[i]->Id, i + 1);
        // Stages 1 and 2 are open and stage 3 is closed: it is listed, but a touch on it raises
        // the alert instead of showing levels.
        EXPECT_EQ(Titles()._data[i]->isActive, i + 1 < 3);
    }
}

TEST_F(LevelListTest, AStageTouchMovesTheSelectionAndTheCellsFollowIt) {
    Make();
    Open(1);
    TitleList::CellView* first = StageCell(1);
    TitleList::CellView* second = StageCell(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_FALSE(second->backgroundImageSelect->gameObject().ActiveSelf());
    std::vector<bool> events;
    // Listens to the first stage's record alone, so the one event expected is its change to false.
    // The second touch on stage two changes nothing and stays silent.
    Titles()._data[0]->selectedChanged.Add([&](bool v) { events.push_back(v); });
    second->OnSelected();
    second->OnSelected();
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_EQ(SelectedStage(), 2);
    EXPECT_EQ(Titles().selected, Titles()._data[1]);
    EXPECT_FALSE(first->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_TRUE(first->backgroundImageUnselect->gameObject().ActiveSelf());
    EXPECT_TRUE(second->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_EQ(BodyNames().front(), "L11");
}

TEST_F(LevelListTest, AClosedStageAlertsAndOffersAMailLeavingTheLevelsAsTheyWere) {
    Make();
    Open(5);
    // Stage 3 is closed, so the touch raises the alert and leaves the selected flag and the levels
    // on stage one. The controller's selected pointer still moves to the touched record, so the
    // two disagree from here on.
    StageCell(3)->OnSelected();
    EXPECT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Stage Not Ready!");
    EXPECT_EQ(alert->_desc->Text(), "This stage will be ready on next update.");
    EXPECT_EQ(alert->_okText->Text(), "OKAY");
    EXPECT_EQ(alert->_cancelText->Text(), "SEND US MAIL");
    EXPECT_TRUE(alert->errorImage->gameObject().ActiveSelf());
    EXPECT_EQ(SelectedStage(), 1);
    EXPECT_EQ(Titles().selected, Titles()._data[2]);
    EXPECT_EQ(BodyNames().front(), "L1");

    // Set while the alert is already up, yet the link below contains it: the address is read when
    // the button is clicked.
    engine::Settings::Set("contactMail", "team@example.org");
    alert->_cancel->Click();
    EXPECT_FALSE(alert->isVisible);
    ASSERT_EQ(urls->opened.size(), 1u);
    // The subject and body are percent-encoded, with %20 for a space, %2C for a comma and %3F for
    // the question mark. The body names the touched stage, THIRD for id 3.
    EXPECT_EQ(urls->opened[0],
              "mailto:team@example.org?subject=Stage%20Update&body=I%20Reached%20to%20THIRD%20Stage.%20Can%20you%"
              "20please%20update%20new%20levels%3F");

    // The other way out: OKAY closes the alert and opens no link, so the count stays at one.
    StageCell(4)->OnSelected();
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    EXPECT_EQ(urls->opened.size(), 1u);
}

TEST_F(LevelListTest, TouchingALevelOnlyRecordsItAsSelected) {
    Make();
    Open(3);
    // Index 4 is the fifth level, beyond the furthest level 3, and touching it still neither
    // alerts nor closes the panel.
    auto* cell = dynamic_cast<BodyList::CellView*>(Body().scroller->CellAt(4));
    ASSERT_TRUE(cell);
    const std::string desc = cell->desc->Text();
    cell->OnSelected();
    // Unlike a stage touch, this moves just the controller's pointer. The record flags stay as the
    // build set them, with the first level selected.
    EXPECT_EQ(Body().selected, Body()._data[4]);
    EXPECT_TRUE(Body()._data[0]->Selected());
    EXPECT_FALSE(Body()._data[4]->Selected());
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(cell->desc->Text(), desc);
    EXPECT_FALSE(alert->isVisible);
}

TEST_F(LevelListTest, LevelCellsShowTheirStatus) {
    Make();
    // With 3 as the furthest level, cell 0 is a completed level and cell 2 is level 3 itself,
    // still to be completed.
    Open(3);
    auto* done = dynamic_cast<BodyList::CellView*>(Body().scroller->CellAt(0));
    auto* open = dynamic_cast<BodyList::CellView*>(Body().scroller->CellAt(2));
    EXPECT_EQ(done->desc->Text(), "\xE2\x80\xA2 COMPLETED");
    EXPECT_EQ(open->desc->Text(), "\xE2\x80\xA2 NOT COMPLETED");
    EXPECT_TRUE(done->completed->gameObject().ActiveSelf());
    EXPECT_FALSE(done->notCompleted->gameObject().ActiveSelf());
    EXPECT_FALSE(open->completed->gameObject().ActiveSelf());
    EXPECT_TRUE(open->notCompleted->gameObject().ActiveSelf());
    const auto p = MakePalette(true);
    EXPECT_EQ(done->completeBackground->GetColor(), p->SuccessColor);
    EXPECT_EQ(open->completeBackground->GetColor(), p->ErrorColor);
    EXPECT_EQ(done->title->GetColor(), p->backgroundToColor);
    EXPECT_FLOAT_EQ(done->desc->GetColor().a, 0.8f);
}

TEST_F(LevelListTest, StageColoursFollowTheKindOfPalette) {
    for (bool dark : {true, false}) {
        Make(20, dark);
        Open(1);
        const auto p = MakePalette(dark);
        const TitleList::Data& d = *Titles()._data[0];
        if (dark) {
            // Adding black and halving darkens the colour: red, green and blue of 0.4, 0.2 and 0.6
            // become 0.2, 0.1 and 0.3. A light palette does the same with its UI colour, so the
            // two colours swap roles.
            EXPECT_EQ(d.colorSelected, (p->backgroundToColor + engine::Color::Black()) * 0.5f);
            EXPECT_EQ(d.colorDefault, p->backgroundFromColor.WithAlpha(0.35f));
            EXPECT_EQ(d.colorUI, p->UIColor);
        } else {
            EXPECT_EQ(d.colorSelected, (p->UIColor + engine::Color::Black()) * 0.5f);
            EXPECT_EQ(d.colorDefault, p->UIColor);
            EXPECT_EQ(d.colorUI, p->backgroundToColor);
        }
        panel->Hide();
        // The first panel is removed, and a frame run, before the next Make builds one with the
        // light palette. The pointer is not used again until Make replaces it.
        engine::Object::Destroy(&panel->gameObject());
        engine::Engine::Step();
    }
}

TEST_F(LevelListTest, ClosingWithinTheFirstSecondCancelsTheBuild) {
    Make();
    Database::SetMaxLevel(1);
    panel->Show();
    engine::Engine::RunSeconds(0.5f);
    panel->Hide();
    // This runs to 1.5 seconds after Show, past the moment the build was due, so the empty list
    // shows that Hide cancelled it.
    engine::Engine::RunSeconds(1.0f);
    EXPECT_TRUE(Body()._data.empty());
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(shining, (std::vector<bool>{true, false}));
    // Hide does not take the spinner down. It is still up here and goes by itself within the next
    // four seconds.
    EXPECT_TRUE(Interface::Indicator->isVisible);
    engine::Engine::RunSeconds(4.0f);
    EXPECT_FALSE(Interface::Indicator->isVisible);
}

TEST_F(LevelListTest, HideClearsTheCellsAndAReopenRebuildsFromTheCurrentLevel) {
    Make();
    Open(1);
    // Shared pointers keep these two records alive after Hide empties the lists, so their listener
    // counts can still be read.
    const std::shared_ptr<TitleList::Data> stage = Titles()._data[0];
    const std::shared_ptr<BodyList::Data> level = Body()._data[0];
    // The one listener is the cell showing the record. If a cell kept it after Hide, a reused cell
    // would react to a record it no longer shows.
    EXPECT_EQ(stage->selectedChanged.Count(), 1u);
    EXPECT_EQ(level->selectedChanged.Count(), 1u);
    panel->Hide();
    // Pooled cells listen to no record.
    EXPECT_EQ(stage->selectedChanged.Count(), 0u);
    EXPECT_EQ(level->selectedChanged.Count(), 0u);
    EXPECT_TRUE(Body().scroller->ActiveCells().empty());
    EXPECT_TRUE(Titles().scroller->ActiveCells().empty());
    Open(14);
    EXPECT_EQ(SelectedStage(), 2);
    EXPECT_EQ(BodyNames().front(), "L11");
}

TEST_F(LevelListTest, AStageWithFewerThanTenLevelsShowsTheOnesThereAre) {
    // Thirteen levels leave three for stage two, and it shows just those, with no empty cells up
    // to ten. With 13 as the furthest level, 11 and 12 are completed and appear as ids 1 and 2.
    Make(13);
    Open(13);
    EXPECT_EQ(BodyNames(), (std::vector<std::string>{"L11", "L12", "L13"}));
    EXPECT_EQ(Completed(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Body().scroller->ActiveCells().size(), 3u);
}

// Open is not called: the panel has its colours before it is first shown.
TEST_F(LevelListTest, SetupColorsPaintsThePanel) {
    Make();
    const auto p = MakePalette(true);
    const engine::Color halfway = (p->backgroundToColor + engine::Color::Black()) * 0.5f;
    for (auto* image : {panel->background.Get(), panel->scrollBg.Get(), panel->scrollBgBody.Get(), panel->closeX.Get()})
        EXPECT_EQ(image->GetColor(), p->backgroundToColor);
    EXPECT_EQ(panel->closeBtnBg->GetColor(), p->UIColor);
    EXPECT_EQ(panel->title->GetColor(), halfway);
    EXPECT_EQ(panel->timeLine->GetColor(), halfway);
}

TEST_F(LevelListTest, TheCloseButtonClosesThePanel) {
    Make();
    Open(1);
    // Goes through the button on the close image's object, so it also checks that the click is
    // wired to closing the panel.
    panel->closeBtnBg->gameObject().GetComponent<engine::UIButton>()->Click();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(menu->ActiveSelf());
}

}  // namespace
