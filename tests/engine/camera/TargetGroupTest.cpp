#include "engine/camera/TargetGroup.h"

#include "CameraRigFixture.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TargetGroupTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        groupObject = Object::Create("group");
        groupObject->transform().SetPosition({-50, -50, 0});
        group = groupObject->AddComponent<TargetGroup>();
        a = Target({0, 0, 0});
        b = Target({10, 0, 0});
    }
    Object* groupObject = nullptr;
    TargetGroup* group = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;
};

TEST_F(TargetGroupTest, CentreFollowsTheWeights) {
    struct Case {
        float wa, wb, ra, rb;
        GroupPositionMode mode;
        float x;
    };
    const Case cases[] = {
        {1, 1, 0, 0, GroupPositionMode::GroupAverage, 5.0f},
        {1, 3, 0, 0, GroupPositionMode::GroupAverage, 7.5f},
        {1, 0, 0, 0, GroupPositionMode::GroupAverage, 0.0f},  // weight 0 leaves a member out
        {1, 1, 1, 1, GroupPositionMode::GroupCenter, 5.0f},
        // The lighter member sits a third of the way from the mean (7.5) toward its own
        // place, with a third of its radius: bounds [5 - 1/3, 11].
        {1, 3, 1, 1, GroupPositionMode::GroupCenter, (5.0f - 1.0f / 3.0f + 11.0f) / 2.0f},
        {1, 1, 4, 1, GroupPositionMode::GroupCenter, (-4.0f + 11.0f) / 2.0f},
    };
    group->AddMember(a, 1, 0);
    group->AddMember(b, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wa << " " << c.wb << " " << c.ra << " " << c.rb);
        group->SetWeight(0, c.wa);
        group->SetWeight(1, c.wb);
        group->SetRadius(0, c.ra);
        group->SetRadius(1, c.rb);
        group->SetPositionMode(c.mode);
        EXPECT_NEAR(group->Position().x, c.x, 1e-4f);
        EXPECT_NEAR(group->Position().y, 0.0f, 1e-4f);
    }
}

TEST_F(TargetGroupTest, BoundsAndRadiusHoldEveryWeightedMember) {
    group->AddMember(a, 1, 1);
    group->AddMember(b, 1, 2);
    const TargetGroup::Bounds box = group->BoundingBox();
    EXPECT_EQ(box.min, (Vec2{-1, -2}));
    EXPECT_EQ(box.max, (Vec2{12, 2}));
    group->SetPositionMode(GroupPositionMode::GroupAverage);
    EXPECT_NEAR(group->BoundingRadius(), 7.0f, 1e-4f);  // 5 to b plus its radius 2
}

TEST_F(TargetGroupTest, MembersComeAndGo) {
    group->AddMember(a, 1, 1);
    group->AddMember(a, 5, 5);  // already a member: ignored
    group->AddMember(nullptr, 1, 1);
    group->AddMember(b, -2, -1);  // negative weights and radii count as 0
    ASSERT_EQ(group->Count(), 2);
    EXPECT_EQ(group->Weight(1), 0.0f);
    EXPECT_EQ(group->Radius(1), 0.0f);
    EXPECT_EQ(group->Weight(7), 0.0f);  // out of range reads 0
    group->SetWeight(-1, 3);            // and ignores writes
    EXPECT_EQ(group->Target(1), b);

    group->RemoveMember(a);
    ASSERT_EQ(group->Count(), 1);
    EXPECT_EQ(group->Target(0), b);  // moved up a place
    EXPECT_TRUE(group->IsEmpty());   // b weighs nothing
    // An empty group stands where its own object is.
    EXPECT_EQ(group->Position(), (Vec3{-50, -50, 0}));
}

TEST_F(TargetGroupTest, DestroyedMembersDropOut) {
    group->AddMember(a, 1, 0);
    group->AddMember(b, 1, 0);
    Object::Destroy(b);
    Engine::RunFrames(1);
    EXPECT_NEAR(group->Position().x, 0.0f, 1e-5f);
    EXPECT_EQ(group->Target(1), nullptr);
    Object::Destroy(a);
    Engine::RunFrames(1);
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_EQ(group->Position(), (Vec3{-50, -50, 0}));
}

TEST_F(TargetGroupTest, AWeightTweenedInBringsTheCameraOverSmoothly) {
    // A guide joins the group at weight 0 and is faded in over a second.
    group->SetPositionMode(GroupPositionMode::GroupAverage);
    group->AddMember(a, 1, 4);
    VirtualCamera* v = Vcam("vcam", 10);
    v->SetFollow(group);
    v->SetGroupFraming(false);
    Engine::RunFrames(1);
    EXPECT_NEAR(CameraXY().x, 0.0f, 1e-5f);

    group->AddMember(b, 0, 4);
    Tween::Float(0, 1, 1.0f, [this](float w) { group->SetWeight(1, w); }).SetEase(Ease::Linear);
    Engine::RunSeconds(0.5f);
    const float half = CameraXY().x;
    EXPECT_NEAR(half, 10.0f * (0.5f / 1.5f), 0.2f);
    Engine::RunSeconds(0.6f);
    EXPECT_NEAR(CameraXY().x, 5.0f, 1e-4f);
}

TEST_F(TargetGroupTest, WeightAndRadiusTweensWriteTheMemberAtTheirPlace) {
    group->AddMember(a, 1, 1);
    group->AddMember(b, 0, 4);
    group->TweenWeight(1, 0, 1, 1.0f).SetEase(Ease::Linear);
    group->TweenRadius(1, 4, 10, 2.0f).SetEase(Ease::Linear);
    Engine::RunSeconds(0.5f);
    EXPECT_NEAR(group->Weight(1), 0.5f, 0.05f);
    EXPECT_NEAR(group->Radius(1), 5.5f, 0.1f);
    EXPECT_EQ(group->Weight(0), 1.0f);  // the other member is left alone

    // The tweens follow the place, not the object: a was taken out, so b stands at 0 with
    // what it was given so far, and place 1 is empty; the writes to it are dropped.
    group->RemoveMember(a);
    const float weight = group->Weight(0), radius = group->Radius(0);
    Engine::RunSeconds(0.2f);
    EXPECT_EQ(group->Weight(0), weight);
    EXPECT_EQ(group->Radius(0), radius);
    Object* c = Target({0, 5, 0});
    group->AddMember(c, 0, 0);
    Engine::RunSeconds(2.0f);
    EXPECT_EQ(group->Weight(1), 1.0f);
    EXPECT_EQ(group->Radius(1), 10.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TargetGroupTest, TweensStopWithTheirGroup) {
    group->AddMember(a, 0, 1);
    const TweenRef weight = group->TweenWeight(0, 0, 1, 1.0f);
    const TweenRef radius = group->TweenRadius(0, 1, 3, 1.0f);
    Engine::RunSeconds(0.2f);
    Object::Destroy(groupObject);
    Engine::RunSeconds(0.2f);
    EXPECT_FALSE(weight.IsActive());
    EXPECT_FALSE(radius.IsActive());
}

}  // namespace
