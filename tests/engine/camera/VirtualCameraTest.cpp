/*
 * Checks where a virtual camera puts the real camera and what orthographic size it gives it. Each
 * test creates a virtual camera, usually gives it an object or a group to follow, runs frames and
 * reads the real camera back. The first update jumps straight to the target, so tests of damping
 * run one frame before they move anything and measure the gap that remains afterwards.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "CameraRigFixture.h"
#include "engine/camera/TargetGroup.h"

using namespace engine;

namespace {

class VirtualCameraTest : public CameraRigTest {};

TEST_F(VirtualCameraTest, JumpsToItsFirstTargetThenFollowsWithDamping) {
    Object* target = Target({3, 4, 0});
    VirtualCamera* v = Vcam("vcam", 10, target);
    v->SetXDamping(1.0f);
    v->SetYDamping(0.5f);
    Engine::RunFrames(1);
    EXPECT_EQ(CameraXY(), (Vec2{3, 4}));
    EXPECT_EQ(camera->transform().Position().z, -10.0f);  // the real camera keeps its depth

    target->transform().SetPosition({13, 14, 0});
    // Damping is the time to close 99 % of a gap: half of it leaves 10 %, x damps twice as slow as y.
    Engine::RunSeconds(0.5f);
    EXPECT_NEAR(CameraXY().x, 13.0f - 1.0f, 0.01f);
    // y has had its whole damping time of 0.5 s, so 1 % of the 10 unit gap is left: 0.1.
    EXPECT_NEAR(CameraXY().y, 14.0f - 0.1f, 0.01f);
    float last = CameraXY().x;
    for (int i = 0; i < 60; ++i) {
        Engine::RunFrames(1);
        ASSERT_GE(CameraXY().x, last);  // closes in without overshooting
        ASSERT_LE(CameraXY().x, 13.0f);
        last = CameraXY().x;
    }
    EXPECT_NEAR(CameraXY().x, 13.0f, 0.02f);
}

TEST_F(VirtualCameraTest, HoldsTheTargetAtItsScreenPosition) {
    struct Case {
        float screenX, screenY;
        Vec2 expected;  // share of the screen from the bottom-left corner
    };
    // Screen positions count from the top edge: 0.675 shows the target below the middle.
    const Case cases[] = {{0.5f, 0.5f, {0.5f, 0.5f}},
                          {0.5f, 0.675f, {0.5f, 0.325f}},
                          {0.5f, 0.825f, {0.5f, 0.175f}},
                          {0.25f, 0.3f, {0.25f, 0.7f}}};
    Object* target = Target({-7, 12, 0});
    VirtualCamera* v = Vcam("vcam", 10, target);
    v->SetOrthographicSize(8.0f);
    // The same camera serves all cases, so each one starts from the framing the previous one left
    // and has two frames to reach its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenY);
        v->SetScreenX(c.screenX);
        v->SetScreenY(c.screenY);
        Engine::RunFrames(2);
        // Measured from the bottom edge, so a screen y of 0.675 comes back as 1 - 0.675 = 0.325.
        const Vec2 s = OnScreen(target->transform().Position());
        EXPECT_NEAR(s.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(s.y, c.expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
    }
}

TEST_F(VirtualCameraTest, FollowOffsetLeadsTheCamera) {
    Object* target = Target({0, 0, 0});
    VirtualCamera* v = Vcam("vcam", 10, target);
    v->SetFollowOffset({1.77f, 1.77f});
    Engine::RunFrames(1);
    EXPECT_NEAR(CameraXY().x, 1.77f, 1e-5f);
    EXPECT_NEAR(CameraXY().y, 1.77f, 1e-5f);
}

TEST_F(VirtualCameraTest, WithoutATargetItSitsWhereItsObjectIs) {
    VirtualCamera* v = Vcam("fixed", 10);
    v->transform().SetPosition({5, -2, 3});
    v->SetOrthographicSize(12.0f);
    Engine::RunFrames(1);
    EXPECT_EQ(CameraXY(), (Vec2{5, -2}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
}

TEST_F(VirtualCameraTest, FramesAGroupAndZoomsToFitIt) {
    Object* a = Target({0, 0, 0});
    Object* b = Target({20, 0, 0});
    auto* group = Object::Create("group")->AddComponent<TargetGroup>();
    group->AddMember(a, 1, 1);
    group->AddMember(b, 1, 1);
    VirtualCamera* v = Vcam("vcam", 10);
    v->SetFollow(group);
    EXPECT_EQ(v->FollowedGroup(), group);
    Engine::RunFrames(1);
    // With radius 1 the members span x = -1 to 21, whose middle is 10.
    EXPECT_NEAR(CameraXY().x, 10.0f, 1e-4f);
    // 22 units wide must fill 80 % of a 9:16 view: half height = 11 / (9/16) / 0.8.
    EXPECT_NEAR(camera->OrthographicSize(), 11.0f / (9.0f / 16.0f) / 0.8f, 1e-3f);

    // Without group framing the lens stays as set.
    v->SetGroupFraming(false);
    v->SetOrthographicSize(6.0f);
    // The snap lets a single frame show the final size, with no damped approach from the group's
    // zoom.
    v->SnapNextUpdate();
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f);

    // The zoom obeys the limits.
    v->SetGroupFraming(true);
    // The group alone would ask for about 24.4, so the upper limit of 10 decides.
    v->SetOrthographicSizeLimits(1.0f, 10.0f);
    v->SnapNextUpdate();
    Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
}

TEST_F(VirtualCameraTest, ZoomIsDamped) {
    Object* a = Target({0, 0, 0});
    Object* b = Target({4, 0, 0});
    auto* group = Object::Create("group")->AddComponent<TargetGroup>();
    group->AddMember(a, 1, 0);
    group->AddMember(b, 1, 0);
    VirtualCamera* v = Vcam("vcam", 10);
    v->SetFollow(group);
    v->SetZoomDamping(1.0f);
    Engine::RunFrames(1);
    // The first frame has already jumped to the fit for a half width of 2: 2 / (9/16) / 0.8 =
    // 4.44.
    const float before = camera->OrthographicSize();
    b->transform().SetPosition({40, 0, 0});
    Engine::RunSeconds(0.5f);
    const float wanted = 20.0f / (9.0f / 16.0f) / 0.8f;
    // Half the damping time leaves a tenth of the gap: 44.44 - 0.1 * (44.44 - 4.44) = 40.44.
    EXPECT_NEAR(camera->OrthographicSize(), wanted - 0.1f * (wanted - before), 0.05f);
}

}  // namespace
