/*
 * Drives the earnings panel through its button and through SetupInfo, then checks its label,
 * whether it can be pressed, what was stored and which repaint calls followed. Market tests run
 * Make and Open, touch an item or a title, and click; the label depends on how the touched style
 * and variant compare with the stored ones. The first-open test builds its own screen without Make
 * and steps the engine itself. Delayed effects are checked once before and once after they are
 * due.
 */
#include "shell/market/panel/SkinEarnings.h"

#include "../MarketFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/market/panel/FirstOpenAvatarSelect.h"
#include "themes/styles/SceneStyle.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;

namespace {

TEST_F(MarketTest, SelectOnANewVariantOfTheActiveStyleStoresItAndRepaintsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    EXPECT_EQ(Panel().Label(), "SELECTED");
    EXPECT_FALSE(Panel().Pressable());
    // Variant 6 differs from the stored 4, so the button offers a choice again; storing waits for
    // the click.
    ASSERT_NO_FATAL_FAILURE(Touch(6));
    EXPECT_EQ(Panel().Label(), "SELECT");
    EXPECT_TRUE(Panel().Pressable());
    EXPECT_EQ(Panel().selectBtnFront->GetColor(), Palette()->SuccessColor);
    EXPECT_EQ(Panel().selectBtnText->GetColor(), Palette()->backgroundToColor);
    Panel().selectButton->Click();
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 6);
    EXPECT_EQ(Panel().Label(), "SELECTED");
    EXPECT_FALSE(Panel().Pressable());
    // The two colours have changed places: the front now has the background colour and the text
    // the success colour.
    EXPECT_EQ(Panel().selectBtnFront->GetColor(), Palette()->backgroundToColor);
    EXPECT_EQ(Panel().selectBtnText->GetColor(), Palette()->SuccessColor);
    EXPECT_EQ(logSkins, 1);
    // Exactly one repaint, with only the second flag set.
    EXPECT_EQ(generated, (std::vector<std::vector<bool>>{{false, true, false, false, false}}));
    EXPECT_EQ(panelShining, std::vector<bool>{true});
    // The marks are not rebuilt: the item touched last stays marked.
    EXPECT_EQ(MarkedItems(), std::vector<int>{6});
}

TEST_F(MarketTest, SelectWithoutAVariantOnAnArtworkStyleAsksForOneAndShakesTheGrid) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    // Touching a title changes the style in question without choosing a variant, and this one is a
    // Sprite style.
    TouchTitle(2);
    int restarts = 0;
    // A paused tween registered under the shake's id, so that restarting the shake is counted by
    // OnStart. Auto-kill is off to keep it registered, and ten seconds keep it running when
    // IsTweening is checked.
    engine::Tween::Float(0, 1, 10, [](float) {})
        .SetId(SkinEarnings::kShakeId)
        .SetAutoKill(false)
        .OnStart([&] { ++restarts; })
        .Pause();
    Panel().selectButton->Click();
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Character?");
    EXPECT_EQ(alert->_desc->Text(), "You should select your character.");
    EXPECT_EQ(alert->_okText->Text(), "OKAY");
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 4);
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    // The shake waits after OKAY: nothing at 0.4 seconds, one start by 0.6.
    engine::Engine::RunSeconds(0.4f);
    EXPECT_EQ(restarts, 0);
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(engine::Tween::IsTweening(SkinEarnings::kShakeId, true));
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 4);
    EXPECT_TRUE(generated.empty());
    EXPECT_EQ(logSkins, 0);
}

TEST_F(MarketTest, AnAlertAlreadyOpenDropsTheCharacterQuestionAndItsShake) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    TouchTitle(0);
    alert->Show(AlertType::Error, "Other", "", "OK", [this] { alert->Hide(); });
    Panel().selectButton->Click();
    // The second alert does not replace the open one, so its title stays.
    EXPECT_EQ(alert->_title->Text(), "Other");
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);
}

TEST_F(MarketTest, SelectWithoutAVariantOnATintedSpriteStyleStoresVariantZero) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    TouchTitle(6);
    // -1 means that no item has been touched; the click below stores 0 in its place.
    EXPECT_EQ(Panel()._playerIndex, -1);
    Panel().selectButton->Click();
    EXPECT_FALSE(alert->isVisible);
    EXPECT_EQ(Database::ActiveSceneStyleID(), 6);
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 0);
    EXPECT_EQ(Panel().Label(), "SELECTED");
    EXPECT_EQ(generated.size(), 1u);
}

TEST_F(MarketTest, WithoutAMainSceneControllerSelectDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    ASSERT_NO_FATAL_FAILURE(Touch(6));
    // Switched off after the touch, so the button is pressable and the click itself has to notice
    // the absence.
    gameManagerPresent = false;
    Panel().selectButton->Click();
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 4);
    EXPECT_EQ(Panel().Label(), "SELECT");
    EXPECT_TRUE(generated.empty());
}

// On an active tinted-sprite style, a high-score, attempts or styles-played rule makes the
// style SELECTED whatever item is touched; the plain rule looks at the item.
TEST_F(MarketTest, TheEarnRuleOfAnActiveTintedSpriteStyleDecidesWhetherTheItemMatters) {
    ASSERT_NO_FATAL_FAILURE(Make());
    struct Case {
        int style;
        bool wholeStyle;
    };
    for (const Case c : {Case{1, true}, Case{4, true}, Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.style);
        Open(c.style, 0);
        for (int item : {0, 2, 7}) {
            ASSERT_NO_FATAL_FAILURE(Touch(item));
            // Variant 0 is the stored one. Item 2 on style 6 therefore gives SELECT, while item 2
            // on style 1 still gives SELECTED.
            const bool selected = c.wholeStyle || item == 0;
            EXPECT_EQ(Panel().Label(), selected ? "SELECTED" : "SELECT") << "item " << item;
            EXPECT_EQ(Panel().Pressable(), !selected);
        }
        // Closed so that the next case's Open starts from a hidden market.
        market->Hide();
    }
}

TEST_F(MarketTest, AnEarnRuleOutsideTheKnownValuesLeavesTheButtonAsItIs) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    ASSERT_EQ(Panel().Label(), "SELECTED");
    // The variant is taken over as 1 even though the rule is not recognised; only the button keeps
    // its state.
    Panel().SetupInfo(0, OrbitType::ColorTextSprite, 1, static_cast<EarnType>(6), 0);
    EXPECT_EQ(Panel().Label(), "SELECTED");
    EXPECT_EQ(Panel()._playerIndex, 1);
    // 5 is not a rule of its own and follows the plain rule.
    Panel().SetupInfo(0, OrbitType::ColorTextSprite, 1, static_cast<EarnType>(5), 0);
    EXPECT_EQ(Panel().Label(), "SELECT");
    // A negative index keeps the one in question.
    Panel().SetupInfo(-3);
    EXPECT_EQ(Panel()._playerIndex, 1);
}

// Gives these tests a suite name of their own while keeping the content folder and helpers.
class FirstOpenAvatarSelectTest : public MarketTest {};

TEST_F(FirstOpenAvatarSelectTest, TheFirstChoiceStoresItsLetterAndRaisesItsEventHalfASecondLater) {
    // A real variant is stored first, so the change to -2 below can be seen.
    Database::SetPlayerIndexOnActiveStyle(5);
    // Called for the files it writes, one of which is loaded next; the returned catalogue is not
    // needed.
    Catalogue(DefaultStyles());
    auto style = SceneStyle::Load("styles/Style3.json");
    ASSERT_TRUE(style);
    FirstOpenAvatarSelect* screen = FirstOpenAvatarSelect::Build(Palette(), style);
    engine::Engine::Step();
    engine::Engine::Step();
    // -2 matches no item index, so none of the ten items starts out marked.
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), -2);
    BodyList::BodyController& grid = *screen->bodyController.Get();
    ASSERT_EQ(grid._data.size(), 10u);
    for (const auto& d : grid._data) EXPECT_FALSE(d->Selected());
    // Index 2 is 'A' + 2, the letter C.
    EXPECT_EQ(grid._data[2]->exampleVal, "C");
    SkinEarnings& panel = *screen->skinEarnings.Get();
    int raised = 0;
    panel.forFirstSelect.Add([&] { ++raised; });
    auto* row = dynamic_cast<BodyList::CellView*>(grid.scroller->CellAt(0));
    ASSERT_NE(row, nullptr);
    row->rowCellViews[2]->OnSelected();
    EXPECT_TRUE(grid._data[2]->Selected());
    EXPECT_EQ(panel.Label(), "SELECT");
    EXPECT_TRUE(panel.Pressable());
    panel.selectButton->Click();
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 2);
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);
    EXPECT_EQ(panel.Label(), "SELECTED");
    // The event is still pending at 0.4 seconds and has been raised once by 0.6.
    engine::Engine::RunSeconds(0.4f);
    EXPECT_EQ(raised, 0);
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(raised, 1);
}

}  // namespace
