/*
 * Checks the debug component that draws a line as a row of dot sprites. DrawDottedLine fills
 * positions and dots and makes one child object per dot, and the next physics step clears them
 * all. The tests therefore look at the line right after drawing it, or step by less than a physics
 * step when it has to survive.
 */
#include "tools/debug/DottedLines.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "kit/LogCapture.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

class DottedLinesTest : public ToolsTest {
protected:
    // Delta is the distance between dots and Size their scale. No frame runs here, so a test can
    // draw at once.
    DottedLines* Make(float delta, float size = 0.2f) {
        auto* d = Object::Create("Dots")->AddComponent<DottedLines>();
        d->Dot = Sprite::Circle(16);
        d->Delta = delta;
        d->Size = size;
        return d;
    }
};

struct DotsCase {
    const char* name;
    Vec2 start, end;
    float delta;
    int dots;
};

// Takes Make from the fixture and the parameter from WithParamInterface. TestWithParam would bring
// in a second ::testing::Test base.
class DottedLinesCount : public DottedLinesTest, public ::testing::WithParamInterface<DotsCase> {};

TEST_P(DottedLinesCount, DotsRunFromTheStartUpToButNotOntoTheEnd) {
    const DotsCase& c = GetParam();
    DottedLines* d = Make(c.delta);
    d->DrawDottedLine(c.start, c.end);
    // Points, dot objects and children have to agree in number.
    EXPECT_EQ(static_cast<int>(d->positions.size()), c.dots);
    EXPECT_EQ(static_cast<int>(d->dots.size()), c.dots);
    EXPECT_EQ(d->transform().ChildCount(), c.dots);
}

// Dots stand at multiples of the spacing below the line's length. One unit by 0.3 gives 0, 0.3,
// 0.6 and 0.9, so 4; steps of 0.25 stop at 0.75, as a dot at 1 would be on the end. The diagonal
// is 5 long and gets 0 to 4. Names use an underscore for the decimal point because GoogleTest does
// not accept a dot in them.
INSTANTIATE_TEST_SUITE_P(Cases, DottedLinesCount,
                         ::testing::Values(DotsCase{"SamePoint", {1, 1}, {1, 1}, 0.3f, 0},
                                           DotsCase{"OneUnitBy0_3", {0, 0}, {1, 0}, 0.3f, 4},
                                           DotsCase{"ExactSteps", {0, 0}, {0, 1}, 0.25f, 4},
                                           DotsCase{"Diagonal", {0, 0}, {3, 4}, 1.0f, 5},
                                           DotsCase{"SpacingLongerThanTheLine", {0, 0}, {1, 0}, 5.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DottedLinesTest, EachDotIsAScaledSpriteAtItsPoint) {
    DottedLines* d = Make(0.3f, 0.5f);
    // The parent is moved away to show that the points are world positions: the third dot stands
    // at x = 2 x 0.3 = 0.6, not at 10.6.
    d->transform().SetPosition({10, 10, 0});
    d->DrawDottedLine({0, 0}, {1, 0});
    Object* third = d->dots[2].Get();
    ASSERT_NE(third, nullptr);
    EXPECT_NEAR(third->transform().Position().x, 0.6f, 1e-5f);
    EXPECT_NEAR(third->transform().Position().y, 0.0f, 1e-5f);
    EXPECT_EQ(third->transform().LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(third->GetComponent<SpriteRenderer>()->GetSprite(), d->Dot);
    EXPECT_EQ(third->transform().Parent(), &d->transform());
}

TEST_F(DottedLinesTest, ANewLineReplacesTheOldOne) {
    DottedLines* d = Make(0.3f);
    d->DrawDottedLine({0, 0}, {1, 0});
    d->DrawDottedLine({0, 0}, {0.5f, 0});
    // The lists are replaced at once with dots at 0 and 0.3, while the old children remain until
    // the frame ends.
    EXPECT_EQ(d->dots.size(), 2u);
    Engine::Step(0.001f);  // no physics step yet: the destroyed dots are gone at the frame's end
    EXPECT_EQ(d->transform().ChildCount(), 2);
}

TEST_F(DottedLinesTest, TheLineLastsUntilTheNextPhysicsStep) {
    DottedLines* d = Make(0.3f);
    d->DrawDottedLine({0, 0}, {1, 0});
    // Long enough for a physics step to run, unlike the 0.001 s of the test above.
    Engine::Step(0.05f);
    EXPECT_TRUE(d->positions.empty());
    EXPECT_TRUE(d->dots.empty());
    EXPECT_EQ(d->transform().ChildCount(), 0);
}

TEST_F(DottedLinesTest, ASpacingOfZeroOrBelowDrawsNothingAndSaysSo) {
    for (float delta : {0.0f, -0.5f}) {
        // A new capture for each value, so the error of the first cannot satisfy the check for the
        // second.
        LogCapture log;
        DottedLines* d = Make(delta);
        d->DrawDottedLine({0, 0}, {1, 0});
        EXPECT_TRUE(d->positions.empty());
        EXPECT_TRUE(log.HasError("spacing must be above 0"));
    }
}

TEST_F(DottedLinesTest, ATinySpacingOverALongLineIsRefused) {
    LogCapture log;
    // 100 units at this spacing would be about 100 million dots. The line is refused as a whole,
    // not cut short.
    DottedLines* d = Make(1e-6f);
    d->DrawDottedLine({0, 0}, {100, 0});
    EXPECT_TRUE(d->positions.empty());
    EXPECT_TRUE(log.HasError("more than"));
}

}  // namespace
