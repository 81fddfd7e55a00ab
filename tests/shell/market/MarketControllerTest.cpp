/*
 * Checks the market, where a title list picks a style, a grid of three items per row shows its
 * variants, and a panel offers the choice. Both lists are first built a second after the market
 * starts, while it is still closed; opening marks the active style's title and its stored variant.
 * Touching another title swaps the grid and clears the mark without storing anything, and touching
 * an item moves the mark and the panel's index. The remaining tests cover rows, scroll shadows and
 * colours, and what a market destroyed early leaves behind.
 */
#include "shell/market/MarketController.h"

#include "MarketFixture.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;

namespace {

TEST(MarketRecords, SelectedRaisesItsEventOnlyWhenTheValueChanges) {
    TitleList::Data title;
    BodyList::Data body;
    std::vector<bool> titleEvents, bodyEvents;
    title.selectedChanged.Add([&](bool v) { titleEvents.push_back(v); });
    body.selectedChanged.Add([&](bool v) { bodyEvents.push_back(v); });
    // Records start unselected, so the first false and each repeated value are silent. The six
    // calls raise three events: true, false, true.
    for (bool v : {false, true, true, false, false, true}) {
        title.SetSelected(v);
        body.SetSelected(v);
    }
    EXPECT_EQ(titleEvents, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(bodyEvents, titleEvents);
    EXPECT_EQ(TitleList::Data().Id, -1);
    EXPECT_EQ(BodyList::Data().Id, -1);
    EXPECT_EQ(TitleList::Data().exampleVal, "");
}

TEST_F(MarketTest, BothListsAreBuiltASecondAfterTheMarketStartsWhileItIsStillClosed) {
    // The style is stored before the market is built, so the delayed build can mark title 3 and
    // fill the grid with that style's ten items.
    Database::SetActiveSceneStyleID(3);
    alert = AlertDialog::Build();
    menu = engine::Object::Create("Menu");
    market = MarketController::Build(menu, Catalogue(DefaultStyles()), Palette());
    EXPECT_EQ(MarketController::Instance.Get(), market);
    // The checks at 0.9 and 1.1 seconds sit on either side of the one-second delay, and Show is
    // never called, so the build can't depend on opening.
    engine::Engine::RunSeconds(0.9f);
    EXPECT_TRUE(Titles()._data.empty());
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(Titles()._data.size(), 7u);
    EXPECT_EQ(MarkedTitles(), std::vector<int>{3});
    EXPECT_EQ(Body()._data.size(), 10u);
    EXPECT_TRUE(market->isHidden);
    EXPECT_FALSE(market->main->ActiveSelf());
}

TEST_F(MarketTest, BuildingTheListsLeavesTheGamesRandomSequenceAsItWas) {
    // Seeding with 11 and drawing once gives the value a fresh sequence starts with. After seeding
    // again, the same value must still come next once the lists are built; a single draw left
    // behind by the build would shift it.
    engine::Random::InitState(11);
    const float expected = engine::Random::Value();
    engine::Random::InitState(11);
    // A failed ASSERT inside a helper ends only the helper. This wrapper ends the test as well, so
    // it doesn't go on with a market that was not built.
    ASSERT_NO_FATAL_FAILURE(Make(7));
    Open(1, 0);
    ASSERT_EQ(Body()._data.size(), 21u);
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(MarketTest, AMarketGoneBeforeItsFirstBuildLeavesNothingBehind) {
    alert = AlertDialog::Build();
    market = MarketController::Build(nullptr, Catalogue(DefaultStyles()), Palette());
    engine::Engine::Step();
    // Destroyed after one frame, well before the build is due. Running on past the one-second mark
    // checks that the pending build does not touch the dead market and that Instance no longer
    // points to it.
    engine::Object::Destroy(&market->gameObject());
    engine::Engine::RunSeconds(1.5f);
    EXPECT_FALSE(MarketController::Instance);
}

TEST_F(MarketTest, ShowHidesTheMenuRaisesTheGlowAndLogsTheViewHideUndoesIt) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(0, 1);
    EXPECT_FALSE(market->isHidden);
    EXPECT_TRUE(market->main->ActiveSelf());
    EXPECT_FALSE(menu->ActiveSelf());
    // Exactly one event means that building the lists logged nothing and the view was logged by
    // opening.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "screen_view");
    market->Hide();
    EXPECT_TRUE(market->isHidden);
    EXPECT_FALSE(market->main->ActiveSelf());
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(shining, (std::vector<bool>{true, false}));
}

// A tinted-sprite style shows three variants per satellite colour of the palette.
TEST_F(MarketTest, ATintedSpriteStyleShowsThreeVariantsPerPaletteColour) {
    struct Case {
        int colors;
        size_t items;
        int rows;
    };
    // Three variants per colour and three items per row give one row per colour: 5 colours make 15
    // items in 5 rows, 7 make 21 in 7. With no colours the grid is empty and has no rows.
    for (const Case c : {Case{5, 15, 5}, Case{7, 21, 7}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.colors);
        ASSERT_NO_FATAL_FAILURE(Make(c.colors));
        Open(1, 0);
        EXPECT_EQ(Body()._data.size(), c.items);
        EXPECT_EQ(Body().GetNumberOfCells(Grid()), c.rows);
        EXPECT_EQ(Grid().NumberOfCells(), c.rows);
        for (const auto& d : Body()._data) EXPECT_TRUE(d->isColorful);
        // Variant 0 is the stored one, so it is marked whenever there are items; an empty grid
        // must mark nothing.
        EXPECT_EQ(MarkedItems(), c.items ? std::vector<int>{0} : std::vector<int>{});
        // The market and its alert are both removed, and a frame run, before the next case makes
        // new ones.
        engine::Object::Destroy(&market->gameObject());
        engine::Object::Destroy(&alert->gameObject());
        engine::Engine::Step();
    }
}

TEST_F(MarketTest, TenLettersFillFourRowsTheLastWithOneItemAndTwoHiddenContainers) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    ASSERT_EQ(Body()._data.size(), 10u);
    // Ten items at three per row need four rows, since three rows hold just nine.
    EXPECT_EQ(Grid().NumberOfCells(), 4);
    EXPECT_EQ(Body().description->Text(), "You can select one of them as yours.");
    EXPECT_EQ(Body().displayName->Text(), "Style3 Skin");
    // Scrolled to the end so that the last row is in view and has a cell to fetch.
    Grid().SetScrollPosition(Grid().ScrollSize());
    auto* last = dynamic_cast<BodyList::CellView*>(Grid().CellAt(3));
    ASSERT_NE(last, nullptr);
    // The name gives the row's full span, 9 to 11, though only item 9 exists. That is the tenth
    // letter, J; the other two places keep their views but hide their containers.
    EXPECT_EQ(last->gameObject().Name(), "Cell 9 to 11");
    ASSERT_EQ(last->rowCellViews.size(), 3u);
    EXPECT_TRUE(last->rowCellViews[0]->container->ActiveSelf());
    EXPECT_EQ(last->rowCellViews[0]->text->Text(), "J");
    EXPECT_EQ(last->rowCellViews[0]->DataIndex(), 9);
    EXPECT_FALSE(last->rowCellViews[1]->container->ActiveSelf());
    EXPECT_FALSE(last->rowCellViews[2]->container->ActiveSelf());
}

TEST_F(MarketTest, OpeningMarksTheActiveStylesTitleAndStoredVariantAndBringsTheTitleIntoPlace) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    EXPECT_EQ(MarkedTitles(), std::vector<int>{3});
    EXPECT_EQ(MarkedItems(), std::vector<int>{4});
    engine::ListScroller& titles = *Titles().scroller.Get();
    const float cell = Titles().GetCellViewSize(titles, 0);
    EXPECT_FLOAT_EQ(cell, 220);
    // Titles are 220 high or wide along the scroll, so title 3 comes to the start of the view at 3
    // times 220, or 660.
    EXPECT_FLOAT_EQ(titles.ScrollPosition(), 3 * cell);
    // The marked item's plates and the marked title's plates.
    BodyList::RowCellView* item = Item(4);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_FALSE(item->backgroundImageUnselect->gameObject().ActiveSelf());
    auto* title = dynamic_cast<TitleList::CellView*>(titles.CellAt(3));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_EQ(title->text->GetColor(), Palette()->backgroundToColor);
    EXPECT_EQ(Panel().Label(), SkinEarnings::kSelected);
}

TEST_F(MarketTest, AnotherTitleShowsItsGridWithNothingMarkedAndThePanelOffersSelect) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    TouchTitle(0);
    EXPECT_EQ(MarkedTitles(), std::vector<int>{0});
    EXPECT_EQ(Body()._data.size(), 26u);
    EXPECT_TRUE(MarkedItems().empty());
    EXPECT_EQ(Panel()._id, 0);
    // With no item touched yet the index is -1, yet the panel can already be pressed for the style
    // itself.
    EXPECT_EQ(Panel()._playerIndex, -1);
    EXPECT_EQ(Panel().Label(), SkinEarnings::kSelect);
    EXPECT_TRUE(Panel().Pressable());
    // Nothing is stored by a title.
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);
    // Artwork shows white, one item per sprite.
    TouchTitle(2);
    ASSERT_EQ(Body()._data.size(), 6u);
    for (const auto& d : Body()._data) EXPECT_FALSE(d->isColorful);
    EXPECT_EQ(Item(1)->image->GetColor(), engine::Color::White());
}

TEST_F(MarketTest, OnlyTheItemTouchedLastStaysMarked) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(3, 4);
    // Items 2 and 5 sit in different rows, the first and the second, so the old mark has to be
    // cleared in another cell than the one touched. The variant marked on opening, 4, must go as
    // well.
    ASSERT_NO_FATAL_FAILURE(Touch(2));
    ASSERT_NO_FATAL_FAILURE(Touch(5));
    EXPECT_EQ(MarkedItems(), std::vector<int>{5});
    EXPECT_FALSE(Item(2)->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_TRUE(Item(5)->backgroundImageSelect->gameObject().ActiveSelf());
    EXPECT_EQ(Panel()._playerIndex, 5);
}

TEST_F(MarketTest, TheGridsShadowsFollowItsScrollAndTheBottomOneHidesPast95Percent) {
    ASSERT_NO_FATAL_FAILURE(Make());
    Open(0, 0);
    engine::Object* top = Body().topShadow.Get();
    engine::Object* bottom = Body().bottomShadow.Get();
    ASSERT_GT(Grid().ScrollSize(), 0);
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_TRUE(bottom->ActiveSelf());
    const float size = Grid().ScrollSize();
    Grid().SetScrollPosition(0.94f * size);
    // The shadows are looked at after a frame has run, so they have had a chance to follow the new
    // position.
    engine::Engine::Step();
    EXPECT_TRUE(top->ActiveSelf());
    EXPECT_TRUE(bottom->ActiveSelf());
    Grid().SetScrollPosition(0.96f * size);
    engine::Engine::Step();
    EXPECT_FALSE(bottom->ActiveSelf());
    // Near the start the top shadow goes again and the bottom one returns, so the shadows follow
    // the position both ways.
    Grid().SetScrollPosition(0.04f * size);
    engine::Engine::Step();
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_TRUE(bottom->ActiveSelf());
    // A grid that fits its view shows neither shadow.
    TouchTitle(2);
    engine::Engine::RunSeconds(0.3f);
    // Six artworks fit the view, so there is nothing to scroll. With a size of 0 no share of the
    // way can be worked out, and both shadows must simply be off.
    EXPECT_EQ(Grid().ScrollSize(), 0);
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_FALSE(bottom->ActiveSelf());
}

TEST_F(MarketTest, UpdateColorsPaintsThePanelAndItsShadowsFromThePalette) {
    ASSERT_NO_FATAL_FAILURE(Make());
    auto p = Palette();
    // The market shares this palette with the test, so the changes made to p further down reach it
    // without another assignment.
    market->colorPalette = p;
    market->UpdateColors();
    const engine::Color sum = p->backgroundFromColor + p->backgroundToColor;
    // Red, green and blue are the sum of both backdrop colours over one divisor; alpha is fixed at
    // 1 and not summed.
    const engine::Color half(sum.r / 1.9107136f, sum.g / 1.9107136f, sum.b / 1.9107136f, 1);
    EXPECT_EQ(market->halfColor, half);
    EXPECT_EQ(Panel().bgColorSelectBtn, p->SuccessColor);
    EXPECT_EQ(Panel().colorUI, p->backgroundToColor);
    EXPECT_EQ(market->mainBackground->GetColor(), p->backgroundToColor);
    EXPECT_EQ(market->bigTitle->GetColor(), p->UIColor);
    EXPECT_EQ(market->closeBtn->GetColor(), p->UIColor);
    EXPECT_EQ(market->backgroundBack->GetColor(), p->backgroundFromColor.WithAlpha(0.5f));
    EXPECT_EQ(market->backgroundFront->GetColor(), p->backgroundFromColor);
    EXPECT_EQ(market->titleListScrollBackground->GetColor(), p->backgroundFromColor);
    // The two gradients mirror each other: the top one fades from its first colour to clear, the
    // bottom one from clear to its second.
    EXPECT_EQ(market->titleShadowTop->Color1(), half.WithAlpha(0.65f));
    EXPECT_EQ(market->titleShadowTop->Color2(), half.WithAlpha(0));
    EXPECT_EQ(market->titleShadowBottom->Color1(), half.WithAlpha(0));
    EXPECT_EQ(market->titleShadowBottom->Color2(), half.WithAlpha(0.65f));
    EXPECT_EQ(market->bodyDescText->GetColor(), p->UIColor.WithAlpha(0.8f));
    EXPECT_EQ(market->bodyListScrollBackground->GetColor(), half.WithAlpha(0.1f));
    EXPECT_EQ(market->bodyShadowTop->Color1(), half);
    EXPECT_EQ(market->bodyShadowBottom->Color2(), half);
    EXPECT_EQ(market->bodyShadowBottom->Color1(), half.WithAlpha(0));
    // A light backdrop sums past 1: the shadow colour stops at white instead of running over.
    p->backgroundFromColor = engine::Color(0.99f, 0.95f, 0.5f, 1);
    p->backgroundToColor = engine::Color(1, 0.98f, 0.5f, 1);
    market->UpdateColors();
    // Red sums to 1.99 and green to 1.93, which the divisor leaves at about 1.04 and 1.01, so both
    // are held at 1. Blue sums to 1 and comes out near 0.52, untouched by the limit.
    EXPECT_EQ(market->halfColor.r, 1);
    EXPECT_EQ(market->halfColor.g, 1);
    EXPECT_FLOAT_EQ(market->halfColor.b, 1 / 1.9107136f);
}

}  // namespace
