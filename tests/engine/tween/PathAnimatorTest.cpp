/*
 * Plays a component that moves its own object along preset waypoints by means of a tween, and
 * checks delay, automatic start, pausing, local space and destruction. SetUp leaves it unplayed
 * with a 0.5 second delay, so tests that need an immediate start clear the delay first.
 */
#include "engine/tween/PathAnimator.h"

#include "../EngineFixture.h"

using namespace engine;

namespace {

class TweenPathTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mover = Object::Create("dolly");
        path = mover->AddComponent<PathAnimator>();
        // The place where the object stands is waypoint 0, so these two points are reported as 1
        // and 2.
        path->SetWps({{0, 10, 0}, {10, 10, 0}});
        path->SetDuration(2.0f);
        path->SetDelay(0.5f);
        path->SetPathEase(Ease::Linear);
    }
    Vec3 At() const { return mover->transform().Position(); }
    Object* mover = nullptr;
    PathAnimator* path = nullptr;
};

TEST_F(TweenPathTest, WaitsUntilPlayedThenRunsAfterItsDelay) {
    Engine::RunSeconds(1.0f);
    EXPECT_EQ(At(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(path->PlayingTween().IsActive());

    std::vector<int> reached;
    path->SetOnWaypointChange([&](int i) { reached.push_back(i); });
    path->Play();
    Engine::RunSeconds(0.4f);
    EXPECT_EQ(At(), (Vec3{0, 0, 0}));  // still in its delay
    // 0.4 + 2.2 = 2.6 seconds, just past the delay of 0.5 plus the duration of 2.
    Engine::RunSeconds(2.2f);
    EXPECT_EQ(At(), (Vec3{10, 10, 0}));
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenPathTest, AutoPlayStartsWithTheComponent) {
    // Set before the first frame runs, so the component already finds it when it starts.
    path->SetAutoPlay(true);
    path->SetDelay(0);
    Engine::RunSeconds(2.1f);
    EXPECT_EQ(At(), (Vec3{10, 10, 0}));
}

TEST_F(TweenPathTest, PauseAndPlayAgainResume) {
    path->SetDelay(0);
    path->Play();
    Engine::RunSeconds(0.5f);
    path->Pause();
    const Vec3 held = At();
    Engine::RunSeconds(1.0f);
    EXPECT_EQ(At(), held);
    path->Play();
    // Half a second was travelled before the pause; 1.6 seconds covers the remaining 1.5.
    Engine::RunSeconds(1.6f);
    EXPECT_EQ(At(), (Vec3{10, 10, 0}));
}

TEST_F(TweenPathTest, LocalWaypointsAreInTheParentsSpace) {
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({100, 0, 0});
    mover->transform().SetParent(&parent->transform(), false);
    path->SetIsLocal(true);
    path->SetDelay(0);
    path->Play();
    Engine::RunSeconds(2.1f);
    EXPECT_EQ(mover->transform().LocalPosition(), (Vec3{10, 10, 0}));
    EXPECT_EQ(At(), (Vec3{110, 10, 0}));
}

TEST_F(TweenPathTest, ItsTweenEndsWithIt) {
    path->SetDelay(0);
    path->Play();
    Engine::RunSeconds(0.5f);
    // The reference is taken beforehand because the component pointer may not be used once
    // destroyed. Only the component goes, so the object can still be asked for its position.
    TweenRef t = path->PlayingTween();
    ASSERT_TRUE(t.IsActive());
    Object::Destroy(path);
    Engine::RunFrames(1);
    EXPECT_FALSE(t.IsActive());
    const Vec3 held = At();
    Engine::RunSeconds(1.0f);
    EXPECT_EQ(At(), held);
}

}  // namespace
