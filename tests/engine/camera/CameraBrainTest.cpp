/*
 * Checks which virtual camera the brain makes live and how the real camera travels when that
 * choice changes. The tests alter priorities, enabled states or objects, then run frames in which
 * the brain picks a camera and moves the real one. Most numbers rest on two fixed ends, x 0 with
 * lens 5 and x 10 with lens 15, so x divided by 10 is the blend's progress.
 */
#include "engine/camera/CameraBrain.h"

#include <cmath>

#include "CameraRigFixture.h"

using namespace engine;

namespace {

class CameraBrainTest : public CameraRigTest {
protected:
    // Two fixed cameras: A at the origin with lens 5, B at (10, 0) with lens 15.
    void SetUp() override {
        CameraRigTest::SetUp();
        a = Vcam("A", 10);
        b = Vcam("B", 5);
        b->transform().SetPosition({10, 0, 0});
        b->SetOrthographicSize(15.0f);
    }
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, TheHighestPriorityCameraIsLive) {
    Engine::RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(a->IsLive());
    EXPECT_FALSE(b->IsLive());
    EXPECT_EQ(CameraXY(), (Vec2{0, 0}));
    EXPECT_FALSE(brain->IsBlending());  // the first camera is cut to

    // Among equal priorities the one enabled last wins.
    b->SetPriority(10);
    // Off and on again makes B the latest enabled; HighestPriority reflects it without a frame
    // being run.
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::HighestPriority(), b);
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::HighestPriority(), a);
    // Switching off and on leaves one entry per camera.
    EXPECT_EQ(VirtualCamera::Enabled().size(), 2u);
}

TEST_F(CameraBrainTest, BlendsOnAPriorityChange) {
    struct Case {
        CameraBlend::Style style;
        Ease ease;
        float x25;  // placement a quarter into the 1 s blend
    };
    // Each x25 is 10 times the eased progress at 0.25: InQuad gives 0.25 * 0.25 = 0.0625, OutQuad
    // 1 - 0.75 * 0.75 = 0.4375.
    const Case cases[] = {
        {CameraBlend::Style::Linear, Ease::Linear, 2.5f},
        {CameraBlend::Style::EaseInOut, Ease::Linear, 10.0f * 0.15625f},  // smoothstep(0.25)
        {CameraBlend::Style::Cut, Ease::Linear, 10.0f},
        {CameraBlend::Style::Custom, Ease::InQuad, 10.0f * 0.0625f},
        {CameraBlend::Style::Custom, Ease::OutQuad, 10.0f * 0.4375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.style) << " " << static_cast<int>(c.ease));
        a->SetPriority(10);
        b->SetPriority(5);
        // The case before left B live; a cut brings A back at once, so the next blend starts from
        // x 0.
        brain->SetDefaultBlend({CameraBlend::Style::Cut, 0.0f});
        Engine::RunFrames(2);
        ASSERT_EQ(brain->ActiveVirtualCamera(), a);

        brain->SetDefaultBlend({c.style, 1.0f, c.ease});
        b->SetPriority(20);
        Engine::RunSeconds(0.25f);
        // The incoming camera counts as active during the blend, not just at its end.
        EXPECT_EQ(brain->ActiveVirtualCamera(), b);
        EXPECT_NEAR(CameraXY().x, c.x25, 1e-3f);
        EXPECT_EQ(brain->IsBlending(), c.style != CameraBlend::Style::Cut);
        Engine::RunSeconds(0.75f);
        EXPECT_NEAR(CameraXY().x, 10.0f, 1e-4f);
        EXPECT_NEAR(camera->OrthographicSize(), 15.0f, 1e-4f);
        EXPECT_FALSE(brain->IsBlending());
    }
}

TEST_F(CameraBrainTest, TheLensBlendsWithThePlace) {
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 2.0f});
    Engine::RunFrames(1);
    b->SetPriority(20);
    Engine::RunSeconds(1.0f);
    EXPECT_NEAR(CameraXY().x, 5.0f, 1e-3f);
    EXPECT_NEAR(camera->OrthographicSize(), 10.0f, 1e-3f);
    // B stands at z 0, yet the real camera keeps the rig's own depth.
    EXPECT_EQ(camera->transform().Position().z, -10.0f);
}

TEST_F(CameraBrainTest, BlendsFromAMovingCameraKeepTrackingIt) {
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 1.0f});
    Object* target = Target({0, 0, 0});
    a->SetFollow(target);
    Engine::RunFrames(1);
    b->SetPriority(20);
    target->transform().SetPosition({-10, 0, 0});  // A keeps following while it blends out
    // A has no damping, so it reaches -10 at once. A blend from the place A held at the switch
    // would read 5 here.
    Engine::RunSeconds(0.5f);
    EXPECT_NEAR(CameraXY().x, 0.0f, 1e-3f);  // half way from -10 to 10
}

TEST_F(CameraBrainTest, SwitchingOffTheLiveCameraHandsOver) {
    brain->SetDefaultBlend({CameraBlend::Style::Linear, 1.0f});
    Engine::RunFrames(1);
    a->gameObject().SetActive(false);
    Engine::RunSeconds(1.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_NEAR(CameraXY().x, 10.0f, 1e-4f);

    // With no camera left the real camera stays where it is.
    b->SetEnabled(false);
    Engine::RunFrames(5);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_NEAR(CameraXY().x, 10.0f, 1e-4f);

    // The first camera after that is cut to.
    a->gameObject().SetActive(true);
    // The default blend is still linear over 1 s, so a blend from x 10 would have barely moved
    // after one frame; 0 shows the cut.
    Engine::RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(CameraXY(), (Vec2{0, 0}));
}

TEST_F(CameraBrainTest, ADestroyedCameraIsDropped) {
    Engine::RunFrames(1);
    Object::Destroy(&a->gameObject());
    Engine::RunFrames(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(VirtualCamera::Enabled().size(), 1u);
}

}  // namespace

namespace {

TEST_F(CameraBrainTest, ACameraThatKeepsItsTargetInViewKeepsItSoWhileBlendingIn) {
    // A fixed camera at the origin hands over to one that follows a target far off.
    Object* target = Target({0, 60, 0});
    VirtualCamera* follow = Vcam("Follow", 1, target);
    follow->SetOrthographicSize(5.0f);
    follow->SetKeepFollowInView(true);
    a->SetOrthographicSize(5.0f);
    brain->SetDefaultBlend({CameraBlend::Style::Cut, 0.0f});
    Engine::RunFrames(2);
    ASSERT_EQ(brain->ActiveVirtualCamera(), a);

    brain->SetDefaultBlend({CameraBlend::Style::EaseInOut, 2.0f});
    follow->SetPriority(30);
    for (int frame = 0; frame < 120; ++frame) {
        Engine::RunFrames(1);
        SCOPED_TRACE(frame);
        // Half the view's height is 5, so y must be within 5 of 60 from the first frame, although
        // A stands at y 0. The 120 frames span the whole 2 s.
        EXPECT_LE(std::fabs(CameraXY().y - 60.0f), HalfHeight() + 1e-3f);
    }
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraXY().y, 60.0f, 1e-3f);

    // Without it the blend glides over, the target out of view on the way.
    follow->SetPriority(1);
    brain->SetDefaultBlend({CameraBlend::Style::Cut, 0.0f});
    Engine::RunFrames(2);
    follow->SetKeepFollowInView(false);
    brain->SetDefaultBlend({CameraBlend::Style::EaseInOut, 2.0f});
    follow->SetPriority(30);
    // A quarter of the way in, smoothstep gives 0.15625, so y is about 9.4, some 50 short of the
    // target.
    Engine::RunSeconds(0.5f);
    EXPECT_GT(std::fabs(CameraXY().y - 60.0f), HalfHeight());
}

}  // namespace
