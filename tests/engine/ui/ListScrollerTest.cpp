/*
 * Checks a ListScroller that keeps live cells only for the entries in view and reuses them as it
 * scrolls. Numbers is the data source the scroller asks for counts, sizes and cells; its made
 * counter rises only when a cell object has to be built, so a steady count proves reuse. The
 * fixture wires the two together and reloads once. Tests then change the position, the data or the
 * input, calling ReloadData after a change of data or direction, and compare the indices in view.
 */
#include "engine/ui/ListScroller.h"

#include "UIFixture.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace {

// Numbered entries of one length; counts the cells it had to make.
class Numbers : public Component, public IListScrollerDataSource {
public:
    int count = 100;
    float size = 100;
    int made = 0;
    int GetNumberOfCells(ListScroller&) override { return count; }
    float GetCellViewSize(ListScroller&, int) override { return size; }
    ListCellView* GetCellView(ListScroller& scroller, int dataIndex, int) override {
        // The lambda runs only when there is no spare cell to hand out, so made counts built
        // cells, not requests.
        ListCellView* cell = scroller.GetCellView("number", [this](Transform& parent) {
            ++made;
            Object* o = Object::Create("Cell", parent);
            o->AddComponent<RectTransform>();
            o->AddComponent<UIImage>();
            return o->AddComponent<ListCellView>();
        });
        // Renamed on each request and not in the lambda: a recycled cell would otherwise keep the
        // name of the entry it showed before.
        cell->gameObject().SetName("Cell" + std::to_string(dataIndex));
        return cell;
    }
};

// A 400 x 450 list at the canvas centre (screen y 735..1185): 4.5 cells of 100 show.
class ListScrollerTest : public UITest {
protected:
    ListScroller* list = nullptr;
    Numbers* data = nullptr;

    void SetUp() override {
        UITest::SetUp();
        UIImage* back = Element<UIImage>("List", {400, 450});
        list = back->gameObject().AddComponent<ListScroller>();
        data = back->gameObject().AddComponent<Numbers>();
        list->SetDataSource(data);
        // This first reload builds cells 0 to 4, so made is already 5 when a test body starts.
        list->ReloadData();
    }
    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (ListCellView* c : list->ActiveCells()) indices.push_back(c->dataIndex);
        return indices;
    }
    void Drag(Vec2 from, Vec2 to) {
        Input::PressFinger(0, from);
        Engine::Step();
        // Four moves of a quarter of the way, each with its own step, so the list sees a finger
        // travelling and not a single jump.
        for (int i = 1; i <= 4; ++i) {
            Input::MoveFinger(0, from + (to - from) * (i / 4.0f));
            Engine::Step();
        }
        Input::ReleaseFinger(0);
        Engine::Step();
    }
};

TEST_F(ListScrollerTest, OnlyTheVisibleCellsExist) {
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(data->made, 5);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 100 * 100 - 450);
}

TEST_F(ListScrollerTest, ScrollingRecyclesCellsInsteadOfMakingNewOnes) {
    // Steps of 37 vary the offset into a cell: at 74 the view runs from 74 to 524 and touches
    // cells 0 to 5, six of them.
    for (float at = 0; at <= 3000; at += 37) list->SetScrollPosition(at);
    EXPECT_EQ(data->made, 6);  // a screenful plus the one that half shows at both ends
    EXPECT_LE(list->ActiveCells().size(), 6u);
    EXPECT_EQ(list->ActiveCells().size() + list->PooledCellCount(), 6u);
}

TEST_F(ListScrollerTest, NeverHoldsMoreLiveCellsThanFitPlusOne) {
    // 13 shares no factor with 100, so the walk meets all hundred whole offsets into a cell; those
    // above 50 put six cells in view.
    for (float at = 0; at <= list->ScrollSize(); at += 13) {
        list->SetScrollPosition(at);
        ASSERT_LE(list->ActiveCells().size(), 6u) << "at " << at;
    }
}

TEST_F(ListScrollerTest, AfterAScrollEachCellShowsTheEntryAtItsPlace) {
    list->SetScrollPosition(1250);
    // The view covers 1250 to 1700. Cell 17 starts exactly at 1700 and so is not in view.
    EXPECT_EQ(Shown(), (std::vector<int>{12, 13, 14, 15, 16}));
    for (ListCellView* c : list->ActiveCells()) {
        EXPECT_EQ(c->gameObject().Name(), "Cell" + std::to_string(c->dataIndex));
        EXPECT_TRUE(c->gameObject().ActiveSelf());
        // Cell 12 starts 50 units above the list's top edge.
        const float top = c->gameObject().GetComponent<RectTransform>()->CanvasRect().YMax();
        EXPECT_NEAR(top, 960 + 225 + 50 - 100 * (c->dataIndex - 12), 0.01f) << c->dataIndex;
    }
}

TEST_F(ListScrollerTest, TheScrollStopsAtBothEnds) {
    list->SetScrollPosition(-500);
    EXPECT_EQ(list->ScrollPosition(), 0);
    list->SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    EXPECT_EQ(Shown().back(), 99);
}

TEST_F(ListScrollerTest, ReloadWithFewerItemsDropsTheCellsBeyondThem) {
    list->SetScrollPosition(5000);
    data->count = 3;
    list->ReloadData();
    // Three cells take 300 of the 450 units, so nothing is left to scroll and the old position of
    // 5000 falls back to 0.
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->NumberOfCells(), 3);
    EXPECT_EQ(data->made, 5);  // the old cells are reused
    data->count = 0;
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ListScrollerTest, ClearAllSwitchesEveryCellOff) {
    list->ClearAll();
    EXPECT_TRUE(list->ActiveCells().empty());
    EXPECT_EQ(list->PooledCellCount(), 5);
    list->ReloadData();
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(data->made, 5);
}

TEST_F(ListScrollerTest, AFingerDraggedUpBringsLaterCellsIn) {
    Drag({540, 800}, {540, 1100});
    EXPECT_GE(list->ScrollPosition(), 300);
    EXPECT_EQ(Shown().front(), static_cast<int>(list->ScrollPosition()) / 100);
}

TEST_F(ListScrollerTest, TheWheelScrollsOnlyTheListUnderThePointer) {
    Input::TurnWheel({0, -1}, {540, 960});
    Engine::Step();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->wheelStep);
    Input::TurnWheel({0, -1}, {100, 100});
    Engine::Step();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->wheelStep);
    Input::TurnWheel({0, 1}, {540, 960});
    Engine::Step();
    EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST_F(ListScrollerTest, AHorizontalListRunsLeftToRightAndScrollsWithASidewaysDrag) {
    list->direction = ListScroller::Direction::Horizontal;
    list->ReloadData();
    // The list is 400 wide, so four cells fill it and cell 4, starting right at the edge, stays
    // out.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    const Rect first = list->CellAt(0)->gameObject().GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(first.x, 540 - 200, 0.01f);
    EXPECT_NEAR(first.height, 450, 0.01f);
    Drag({700, 960}, {400, 960});
    EXPECT_GE(list->ScrollPosition(), 300);
}

TEST_F(ListScrollerTest, AListWithoutADataSourceShowsNothing) {
    list->SetDataSource(nullptr);
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->ScrollSize(), 0);
}

}  // namespace
