/*
 * Drives the frame-rate display with frames of a chosen length and reads its labels. FPSCounter
 * gathers the frame times in a buffer, and a routine in FPSDisplay copies the average, highest and
 * lowest figure into the labels after each wait. Rates are cut down to whole numbers, so frame
 * times are written as 1 / (n + 0.5): a small rounding error then still gives n. Tests that look
 * at labels have to run enough frames for the first wait to pass.
 */
#include "tools/overlays/FPSDisplay.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIText.h"
#include "engine/video/Gradient.h"

using namespace engine;
using ProjectNembra::FPSCounter;
using ProjectNembra::FPSDisplay;

namespace {

// The three texts are kept as fields so that a test can read one even when the display was not
// given it.
class FPSDisplayTest : public ToolsTest {
protected:
    UIText* average = nullptr;
    UIText* highest = nullptr;
    UIText* lowest = nullptr;

    UIText* Text(const char* name) {
        Object* o = Object::Create(name);
        return o->AddComponent<UIText>();
    }
    // A counter and a display on one object, labels set as a scene would set them.
    FPSDisplay* Make(int maxTracked = 300, bool withLowest = true, bool gradient = false) {
        average = Text("average");
        highest = Text("highest");
        lowest = Text("lowest");
        // Set up while asleep, as a scene sets its fields before anything wakes.
        Object* o = Object::Create("FPS");
        // Keeps the counter and the display from waking until the limits and labels below are in
        // place.
        o->SetActive(false);
        o->AddComponent<FPSCounter>();
        auto* d = o->AddComponent<FPSDisplay>();
        d->maxTrackedFPS = maxTracked;
        d->averageLabel.Label = average;
        d->highestLabel.Label = highest;
        // The text object exists either way. Without the link it should simply stay empty.
        if (withLowest) d->lowestLabel.Label = lowest;
        if (gradient) {
            d->averageLabel.UseColorGradient = true;
            // From red to green, so the colour gives the ratio away: green equals the ratio and
            // red is 1 minus it.
            d->averageLabel.ColorGradient = Gradient::FromTo({1, 0, 0, 1}, {0, 1, 0, 1});
        }
        o->SetActive(true);
        return d;
    }
};

TEST_F(FPSDisplayTest, NumberStringsRunFromZeroToTwoNinetyNineThenPlusThreeHundred) {
    // Built without a scene object, so the table has to be filled by construction alone. It has
    // 300 plain numbers and one last entry for everything above, 301 in all.
    FPSDisplay d;
    ASSERT_EQ(d.numberStrings.size(), 301u);
    EXPECT_EQ(d.numberStrings[0], "0");
    EXPECT_EQ(d.numberStrings[58], "58");
    EXPECT_EQ(d.numberStrings[299], "299");
    EXPECT_EQ(d.numberStrings[300], "+300");
}

TEST_F(FPSDisplayTest, LabelsShowTheFiguresAfterTheFirstWaitOnly) {
    Make();
    // Five frames make about 0.099 s and the fifteen run in total about 0.297 s. The first refresh
    // has to fall between the two.
    Engine::RunFrames(5, 1.0f / 50.5f);
    EXPECT_EQ(average->Text(), "");  // the routine waits before its first refresh
    Engine::RunFrames(10, 1.0f / 50.5f);
    EXPECT_EQ(average->Text(), "50");
    EXPECT_EQ(highest->Text(), "50");
    EXPECT_EQ(lowest->Text(), "50");
}

TEST_F(FPSDisplayTest, LabelsFollowTheRateAtEachRefresh) {
    Make();
    Engine::RunFrames(15, 1.0f / 50.5f);
    // The earlier, slower frames are still in the buffer, so the lowest figure stays at 50 while
    // the highest rises to 100.
    Engine::RunFrames(30, 1.0f / 100.5f);
    EXPECT_EQ(highest->Text(), "100");
    EXPECT_EQ(lowest->Text(), "50");
}

struct ShownCase {
    const char* name;
    float frameTime;
    int maxTracked;
    // The figure is first cut to maxTracked and then looked up in the table. A rate of 120 with a
    // limit of 60 shows "60", and a limit of 5000 is itself cut to 300, the index of "+300".
    const char* shown;
};

class FPSDisplayShown : public FPSDisplayTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(FPSDisplayShown, AFigureIsShownFromTheTableUpToTheLargestTracked) {
    const ShownCase& c = GetParam();
    Make(c.maxTracked);
    // Runs about 0.3 s whatever the frame length, with two frames to spare: 0.3 * 120.5 = 36.15,
    // so 38 frames. A fixed count would leave the fast cases short of the first refresh.
    Engine::RunFrames(static_cast<int>(0.3f / c.frameTime) + 2, c.frameTime);
    EXPECT_EQ(average->Text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, FPSDisplayShown,
                         ::testing::Values(ShownCase{"Below", 1.0f / 120.5f, 300, "120"},
                                           ShownCase{"AboveTheTable", 1.0f / 400.5f, 300, "+300"},
                                           ShownCase{"AboveASmallerLimit", 1.0f / 120.5f, 60, "60"},
                                           // A limit beyond the table is held at its end.
                                           ShownCase{"LimitBeyondTheTable", 1.0f / 400.5f, 5000, "+300"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FPSDisplayTest, ALabelWithoutTextIsSkipped) {
    Make(300, /*withLowest=*/false);
    Engine::RunFrames(20, 1.0f / 50.5f);
    // The missing label must not stop the others from being refreshed.
    EXPECT_EQ(average->Text(), "50");
    EXPECT_EQ(lowest->Text(), "");
}

TEST_F(FPSDisplayTest, TheGradientColoursByTheRatioToTheTargetRate) {
    Make(300, true, /*gradient=*/true);
    Engine::RunFrames(20, 1.0f / 30.5f);  // half the target of 60
    // 30 / 60 = 0.5, the middle of the gradient, where red and green are equal.
    EXPECT_NEAR(average->GetColor().r, 0.5f, 0.02f);
    EXPECT_NEAR(average->GetColor().g, 0.5f, 0.02f);
}

TEST_F(FPSDisplayTest, ATargetRateOfZeroIsHeldAtThirtyInsteadOfDividingByIt) {
    FPSDisplay* d = Make(300, true, /*gradient=*/true);
    // Written after the object has woken, so a limit applied only on waking would not catch it.
    // With 30 in place of 0 the ratio is 15 / 30 = 0.5.
    d->targetFramerate = 0;
    Engine::RunFrames(20, 1.0f / 15.5f);  // half of 30
    EXPECT_NEAR(average->GetColor().r, 0.5f, 0.02f);
}

TEST_F(FPSDisplayTest, ACounterIsAddedWhenTheObjectHasNone) {
    Object* o = Object::Create("FPS");
    auto* d = o->AddComponent<FPSDisplay>();
    // The display adds the missing counter to its own object, and by the end of the first frame
    // that counter has its buffer too.
    Engine::Step();
    ASSERT_TRUE(d->counter);
    EXPECT_EQ(o->GetComponent<FPSCounter>(), d->counter.Get());
    ASSERT_NE(d->counter->GetFPSBuffer(), nullptr);
}

TEST_F(FPSDisplayTest, ABufferSizeOutsideItsRangeIsHeldAtTheNearestEnd) {
    Object* o = Object::Create("FPS");
    // The size is used when the buffer is made on waking, so it has to be set while the object
    // sleeps.
    o->SetActive(false);
    auto* small = o->AddComponent<FPSCounter>();
    small->bufferSize = 0;
    Object* p = Object::Create("FPS2");
    p->SetActive(false);
    auto* large = p->AddComponent<FPSCounter>();
    large->bufferSize = 100000;
    o->SetActive(true);
    p->SetActive(true);
    // Read without running a frame: activation alone creates the buffer.
    EXPECT_EQ(small->GetFPSBuffer()->Size(), 15);
    EXPECT_EQ(large->GetFPSBuffer()->Size(), 300);
}

TEST_F(FPSDisplayTest, AZeroRefreshRateStillRefreshesOncePerFrameAtMost) {
    FPSDisplay* d = Make();
    d->refreshRate = 0;
    // That this call returns at all shows that a wait of zero still gives control back between
    // refreshes instead of looping within one frame.
    Engine::RunFrames(10, 1.0f / 50.5f);
    EXPECT_EQ(average->Text(), "50");
}

TEST_F(FPSDisplayTest, UpdateDisplayStartsAFurtherRoutine) {
    FPSDisplay* d = Make();
    Engine::Step();
    EXPECT_EQ(d->RoutineCount(), 1);
    // A call adds a routine beside the one started on its own and does not replace it. Each call
    // returns a different handle, and callers who want only one routine must not call it again.
    const int h = d->UpdateDisplay();
    EXPECT_EQ(d->RoutineCount(), 2);
    EXPECT_NE(h, d->UpdateDisplay());
}

}  // namespace
