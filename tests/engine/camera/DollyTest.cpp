/*
 * Drives a cart along a three-point track and checks where it stands after simulated time or a
 * direct placement. The fixture builds both objects anew for each test, the track first because
 * the cart is handed a pointer to it. Speed moves the cart while the engine runs, share and
 * distance place it directly, and the tests read the result mostly from the cart object's world
 * position.
 */
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyTrack.h"

#include <limits>

#include "CameraRigFixture.h"

using namespace engine;

namespace {

class DollyTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        Object* t = Object::Create("track");
        // Lifted to y = 100 so that waypoints taken as world positions, not track-local ones,
        // would show up as a cart at y = 0.
        t->transform().SetPosition({0, 100, 0});
        track = t->AddComponent<DollyTrack>();
        track->SetWaypoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        cartObject = Object::Create("cart");
        cart = cartObject->AddComponent<DollyCart>();
        cart->SetTrack(track);
    }
    Vec3 CartAt() const { return cartObject->transform().Position(); }

    DollyTrack* track = nullptr;
    Object* cartObject = nullptr;
    DollyCart* cart = nullptr;
};

TEST_F(DollyTest, CartMovesAlongTheTrackAtItsSpeed) {
    EXPECT_NEAR(track->Length(), 10.0f, 1e-3f);
    EXPECT_EQ(CartAt(), (Vec3{0, 100, 0}));  // placed at the start, in the track's space
    cart->SetSpeed(2.0f);
    Engine::RunSeconds(2.5f);
    EXPECT_NEAR(CartAt().x, 5.0f, 0.05f);
    EXPECT_NEAR(CartAt().y, 100.0f, 1e-4f);
    EXPECT_NEAR(cart->Distance(), 5.0f, 0.05f);
    Engine::RunSeconds(10.0f);
    EXPECT_NEAR(CartAt().x, 10.0f, 1e-4f);  // stops at the end of an open track
    EXPECT_FLOAT_EQ(cart->Position(), 1.0f);

    cart->SetSpeed(-4.0f);  // and runs back
    Engine::RunSeconds(1.0f);
    EXPECT_NEAR(CartAt().x, 6.0f, 0.1f);
}

TEST_F(DollyTest, LoopedTrackGoesRound) {
    track->SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    track->SetLooped(true);
    const float length = track->Length();
    // The four straight sides sum to 40, so a greater length means the path bows out between the
    // corners.
    EXPECT_GT(length, 40.0f);
    cart->SetSpeed(length);  // once round per second
    Engine::RunSeconds(1.25f);
    EXPECT_GE(cart->Position(), 0.0f);
    EXPECT_LT(cart->Position(), 1.0f);
    // 1.25 rounds wrap to a share of 0.25.
    EXPECT_NEAR(cart->Position(), 0.25f, 0.02f);
}

TEST_F(DollyTest, CartCanBePlacedByShareOrDistance) {
    cart->SetPosition(0.25f);
    EXPECT_NEAR(CartAt().x, 2.5f, 0.05f);
    cart->SetDistance(7.5f);
    EXPECT_NEAR(CartAt().x, 7.5f, 0.05f);
    EXPECT_NEAR(cart->Position(), 0.75f, 1e-3f);
    cart->SetPosition(3.0f);  // clamped on an open track
    EXPECT_NEAR(CartAt().x, 10.0f, 1e-4f);
    cart->SetPosition(std::numeric_limits<float>::quiet_NaN());  // bad input: the start
    EXPECT_NEAR(CartAt().x, 0.0f, 1e-4f);
}

TEST_F(DollyTest, TrackFollowsItsObject) {
    track->transform().SetPosition({-20, 0, 0});
    // The quarter turn takes the end (10, 0) to (0, 10); the object's position then shifts it to
    // (-20, 10).
    track->transform().SetLocalRotation(90.0f);
    cart->SetPosition(1.0f);
    EXPECT_NEAR(CartAt().x, -20.0f, 1e-3f);
    EXPECT_NEAR(CartAt().y, 10.0f, 1e-3f);
}

TEST_F(DollyTest, ACameraOnTheCartIsADollyShot) {
    auto* v = cartObject->AddComponent<VirtualCamera>();
    v->SetOrthographicSize(7.0f);
    cart->SetSpeed(5.0f);
    Engine::RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        Engine::RunSeconds(0.5f);
        EXPECT_EQ(CameraXY(), CartAt().xy());
    }
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
    // Three half seconds at 5 give 7.5; the tolerance takes in the extra first frame.
    EXPECT_NEAR(CameraXY().x, 7.5f, 0.2f);
}

}  // namespace
