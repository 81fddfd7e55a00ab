#include "engine/camera/Confiner.h"
#include "engine/camera/TargetGroup.h"

#include <cmath>
#include <limits>

#include "CameraRigFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

// True when p is inside the convex polygon (either winding), within eps.
bool InsideConvex(const std::vector<Vec2>& poly, Vec2 p, float eps = 1e-3f) {
    // Twice the signed area, positive for counterclockwise corners. Its sign turns the edge test
    // below the same way round for both windings.
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - a.y * b.x;
    }
    const float sign = area >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const Vec2 e = b - a;
        // Signed distance from the edge's line, negative outside, so eps is in world units. For
        // the edge (0,0) to (2,0) of a counterclockwise shape, p (1,-0.5) gives -1 / 2 = -0.5.
        // Neighbouring corners must differ, as the edge length is the divisor.
        const float cross = (e.x * (p.y - a.y) - e.y * (p.x - a.x)) * sign / e.Length();
        if (cross < -eps) return false;
    }
    return true;
}

class ConfinerTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        target = Target({0, 0, 0});
        vcam = Vcam("vcam", 10, target);
        // Half the height. The width follows from the 1080x1920 screen: 10 * 9 / 16 = 5.625.
        vcam->SetOrthographicSize(5.0f);  // a 5.625 x 10 view
        confiner = vcam->gameObject().AddComponent<Confiner>();
    }
    // The view's corners, from the real camera.
    std::vector<Vec2> ViewCorners() const {
        const Vec2 c = CameraXY();
        const float w = HalfWidth(), h = HalfHeight();
        return {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y + h}, {c.x - w, c.y + h}};
    }
    // The view's centre is inside the (simple) shape and no edge passes through the view.
    bool ViewClearOf(const std::vector<Vec2>& shape) const {
        const Vec2 c = CameraXY();
        bool inside = false;
        for (size_t i = 0, k = shape.size() - 1; i < shape.size(); k = i++) {
            const Vec2 a = shape[i], b = shape[k];
            // Even-odd rule: each edge crossed by a ray to the right flips the answer. A level
            // edge fails the first test, so the division by b.y - a.y never meets zero.
            if ((a.y > c.y) != (b.y > c.y) && c.x < (b.x - a.x) * (c.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        // Needed besides the edge test: a view floating wholly outside, or in a wide notch,
        // touches no edge either.
        if (!inside) return false;
        // Shrunk a little, so that a view resting exactly against an edge still counts as clear.
        const float w = HalfWidth() - 1e-3f, h = HalfHeight() - 1e-3f;
        for (size_t i = 0; i < shape.size(); ++i) {
            const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
            // Walks the edge in 200 steps. The longest edge tested is 60, giving steps of 0.3,
            // small against the view.
            for (int k = 0; k <= 200; ++k) {
                const Vec2 e = a + (b - a) * (static_cast<float>(k) / 200.0f);
                if (std::fabs(e.x - c.x) < w && std::fabs(e.y - c.y) < h) return false;
            }
        }
        return true;
    }
    // Moves the target and lets the cameras catch up. The virtual camera has no damping of its
    // own, so any lag seen afterwards comes from the confiner.
    void Goto(Vec3 p, int frames = 2) {
        target->transform().SetPosition(p);
        Engine::RunFrames(frames);
    }

    Object* target = nullptr;
    VirtualCamera* vcam = nullptr;
    Confiner* confiner = nullptr;
};

TEST_F(ConfinerTest, KeepsTheViewInsideABox) {
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    const float w = 5.0f * 9.0f / 16.0f;
    struct Case {
        Vec3 target;
        Vec2 camera;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}},                // inside: untouched
        {{100, 0, 0}, {20 - w, 0}},         // held at the right edge
        {{-100, -100, 0}, {-20 + w, -25}},  // a corner
        {{3, 28, 0}, {3, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        Goto(c.target);
        EXPECT_NEAR(CameraXY().x, c.camera.x, 1e-4f);
        EXPECT_NEAR(CameraXY().y, c.camera.y, 1e-4f);
    }
}

TEST_F(ConfinerTest, KeepsTheViewInsideAConvexPolygon) {
    // A diamond and a tilted pentagon, in either winding.
    const std::vector<std::vector<Vec2>> shapes = {
        {{0, -20}, {20, 0}, {0, 20}, {-20, 0}},
        {{-15, -18}, {14, -22}, {24, 5}, {2, 26}, {-20, 8}},
        {{-20, 8}, {2, 26}, {24, 5}, {14, -22}, {-15, -18}},
    };
    for (const auto& shape : shapes) {
        confiner->SetBoundingShape(shape);
        for (Vec3 p : {Vec3{40, 0, 0}, Vec3{-30, 30, 0}, Vec3{0, -50, 0}, Vec3{12, 12, 0}, Vec3{1, 2, 0}}) {
            SCOPED_TRACE(testing::Message() << shape.size() << " " << p.x << "," << p.y);
            Goto(p);
            // In a convex shape four corners inside mean the whole view is inside. That does not
            // hold for concave shapes, which use ViewClearOf.
            for (Vec2 corner : ViewCorners()) EXPECT_TRUE(InsideConvex(shape, corner)) << corner.x << "," << corner.y;
        }
    }
    // Deep inside, nothing moves.
    confiner->SetBoundingShape(shapes[0]);
    Goto({1, 2, 0});
    EXPECT_NEAR(CameraXY().x, 1.0f, 1e-4f);
    EXPECT_NEAR(CameraXY().y, 2.0f, 1e-4f);
    // Pushed to the diamond's right tip the view touches both edges there: x + w + 5 = 20.
    Goto({40, 0, 0});
    // The slanted edge is x + y = 20 and the view's corner is at (x + 2.8125, 5), so x = 12.1875.
    EXPECT_NEAR(CameraXY().x, 20.0f - 5.0f - 5.0f * 9.0f / 16.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 0.0f, 1e-3f);
}

TEST_F(ConfinerTest, KeepsTheViewInsideAConcaveShape) {
    // An L, and a U whose notch is wider than the view.
    const std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {60, 0}, {60, 14}, {14, 14}, {14, 60}, {0, 60}},
        {{0, 0}, {40, 0}, {40, 40}, {25, 40}, {25, 15}, {15, 15}, {15, 40}, {0, 40}},
    };
    for (const auto& shape : shapes) {
        confiner->SetBoundingShape(shape);
        for (Vec3 p : {Vec3{7, 40, 0}, Vec3{50, 7, 0}, Vec3{-10, 80, 0}, Vec3{80, -5, 0}, Vec3{30, 30, 0},
                       Vec3{20, 30, 0}, Vec3{16, 16, 0}}) {
            SCOPED_TRACE(testing::Message() << shape.size() << ": " << p.x << "," << p.y);
            Goto(p);
            EXPECT_TRUE(ViewClearOf(shape));
        }
    }
    // In the notch, the nearer arm takes the view, against its inner side.
    Goto({21, 30, 0});
    EXPECT_NEAR(CameraXY().x, 25.0f + 5.0f * 9.0f / 16.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 30.0f, 1e-3f);
    // Inside the shape and clear of its edges: untouched.
    Goto({6, 22, 0});
    EXPECT_NEAR(CameraXY().x, 6.0f, 1e-4f);
    EXPECT_NEAR(CameraXY().y, 22.0f, 1e-4f);
}

TEST_F(ConfinerTest, AViewLargerThanTheShapeIsCentredOnIt) {
    confiner->SetBoundingBox({-1, -40}, {3, 40});  // narrower than the view
    Goto({30, 20, 0});
    // The axes are handled apart: x goes to the middle of -1 and 3, while y has room and stays at
    // the target's 20.
    EXPECT_NEAR(CameraXY().x, 1.0f, 1e-4f);
    EXPECT_NEAR(CameraXY().y, 20.0f, 1e-4f);
    confiner->SetBoundingShape(std::vector<Vec2>{{0, -2}, {2, 0}, {0, 2}, {-2, 0}});  // smaller both ways
    Goto({30, 20, 0});
    EXPECT_NEAR(CameraXY().x, 0.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 0.0f, 1e-3f);
    // Too low but wide enough: centred up and down, kept in sideways by the slanted edges.
    confiner->SetBoundingShape(std::vector<Vec2>{{0, -2}, {3, 0}, {0, 2}, {-3, 0}});
    Goto({30, 20, 0});
    // The diamond is 6 wide at its middle, 0.375 more than the view, which leaves the centre
    // 0.1875 of play to either side.
    EXPECT_NEAR(CameraXY().x, 3.0f - 5.0f * 9.0f / 16.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 0.0f, 1e-3f);
}

TEST_F(ConfinerTest, WithoutScreenEdgesOnlyTheCentreIsKeptIn) {
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    confiner->SetConfineScreenEdges(false);
    Goto({100, 0, 0});
    // The centre reaches the wall itself, where a confined view would stop at 17.1875.
    EXPECT_NEAR(CameraXY().x, 20.0f, 1e-4f);
    confiner->SetBoundingShape(std::vector<Vec2>{{0, -20}, {20, 0}, {0, 20}, {-20, 0}});
    Goto({30, 30, 0});
    // (10, 10) is the point of the edge x + y = 20 nearest to (30, 30).
    EXPECT_NEAR(CameraXY().x, 10.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 10.0f, 1e-3f);
}

TEST_F(ConfinerTest, DampingEasesTheViewBackIn) {
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    // Settles inside the box before damping is set, so the next move is what pushes the view out.
    Goto({0, 0, 0});
    confiner->SetDamping(1.0f);
    const float edge = 20.0f - 5.0f * 9.0f / 16.0f;
    // One frame, to catch the view before the correction has built up.
    Goto({30, 0, 0}, 1);
    EXPECT_GT(CameraXY().x, edge + 1.0f);  // out at first
    Engine::RunSeconds(1.0f);
    // The target lies 12.8125 past the edge position, so this allows about 1.2 percent of that to
    // remain after one damping time.
    EXPECT_NEAR(CameraXY().x, edge, 0.15f);
    Engine::RunSeconds(1.0f);
    EXPECT_NEAR(CameraXY().x, edge, 0.01f);
}

TEST_F(ConfinerTest, SwitchingTheShapeWithDampingGlidesOver) {
    // From one room to the next, eased in, as a level's confiner switch does.
    confiner->SetBoundingBox({-10, -10}, {10, 10});
    Goto({-40, 0, 0});
    const float w = 5.0f * 9.0f / 16.0f;
    EXPECT_NEAR(CameraXY().x, -10.0f + w, 1e-4f);
    // Set after the first room has taken hold, so just the change of room is eased.
    confiner->SetDamping(2.0f);
    confiner->SetBoundingBox({-60, -10}, {-30, 10});
    Engine::RunSeconds(0.5f);
    EXPECT_GT(CameraXY().x, -40.0f);  // on its way, not there yet
    EXPECT_LT(CameraXY().x, -10.0f + w);
    Engine::RunSeconds(4.0f);
    // The new room allows centres from -57.1875 to -32.8125, so the view ends on the target at -40
    // rather than against a wall.
    EXPECT_NEAR(CameraXY().x, -40.0f, 0.01f);
}

TEST_F(ConfinerTest, TakesItsShapeFromACollider) {
    Object* room = Object::Create("room");
    room->transform().SetPosition({100, 0, 0});
    room->transform().SetLocalRotation(90.0f);
    room->AddComponent<BoxCollider2D>(Vec2{60, 20});  // turned: 20 wide, 60 tall
    confiner->SetBoundingShape(room->GetComponent<BoxCollider2D>());
    ASSERT_TRUE(confiner->HasShape());
    Goto({200, 100, 0});
    // Turned and centred on (100, 0), the box spans x 90 to 110 and y -30 to 30. The view is held
    // in its top right corner, at 110 - 2.8125 and 30 - 5.
    EXPECT_NEAR(CameraXY().x, 110.0f - 5.0f * 9.0f / 16.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 25.0f, 1e-3f);

    Object* ring = Object::Create("ring");
    ring->AddComponent<CircleCollider2D>(30.0f);
    confiner->SetBoundingShape(ring->GetComponent<CircleCollider2D>());
    Goto({100, 0, 0});
    // The ring is centred on the origin, so a corner's length is its distance from the centre.
    for (Vec2 corner : ViewCorners()) EXPECT_LE(corner.Length(), 30.0f + 1e-3f);

    // The cast selects the collider form of the call, as a list of corners is accepted too. A null
    // collider clears the shape.
    confiner->SetBoundingShape(static_cast<const Collider2D*>(nullptr));
    EXPECT_FALSE(confiner->HasShape());
}

TEST_F(ConfinerTest, BadShapesAreRefused) {
    std::vector<std::string> errors;
    // The sink holds a reference to errors, so the old one must be put back before this test
    // returns. The checks below are EXPECT rather than ASSERT, which would leave early and skip
    // that.
    Log::Sink old = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    confiner->SetBoundingShape(std::vector<Vec2>{{0, 0}, {nan, 1}, {1, 1}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(confiner->HasShape());
    confiner->SetBoundingShape(std::vector<Vec2>{{0, 0}, {1, 1}});  // too few corners: no shape
    EXPECT_FALSE(confiner->HasShape());
    Goto({100, 0, 0});
    EXPECT_NEAR(CameraXY().x, 100.0f, 1e-4f);  // nothing confines
    Log::SetSink(old);
}

TEST_F(ConfinerTest, ADisabledConfinerLetsGo) {
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    Goto({100, 0, 0});
    confiner->SetEnabled(false);
    // The same target again: once disabled, the confiner leaves no trace of the shift it applied
    // before.
    Goto({100, 0, 0});
    EXPECT_NEAR(CameraXY().x, 100.0f, 1e-4f);
}

}  // namespace

TEST_F(ConfinerTest, KeepingTheFollowInViewTheShapeGivesWayBeforeTheTargetLeaves) {
    vcam->SetKeepFollowInView(true);
    const float w = 5.0f * 9.0f / 16.0f;
    // A box: held at its edge while the target is on screen, then the view follows it out.
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    Goto({20, 0, 0});
    EXPECT_NEAR(CameraXY().x, 20 - w, 1e-4f);
    Goto({100, 0, 0});
    EXPECT_NEAR(CameraXY().x, 100 - w, 1e-3f);  // the target on the view's edge
    // A corridor narrower than the view, bent: wherever the target is, it stays on screen.
    confiner->SetBoundingShape(std::vector<Vec2>{{0, 0}, {60, 0}, {60, 6}, {6, 6}, {6, 60}, {0, 60}});
    for (Vec3 p : {Vec3{3, 50, 0}, Vec3{3, 3, 0}, Vec3{50, 3, 0}, Vec3{30, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        Goto(p);
        EXPECT_LE(std::fabs(CameraXY().x - p.x), w + 1e-3f);
        EXPECT_LE(std::fabs(CameraXY().y - p.y), 5.0f + 1e-3f);
    }
}

TEST_F(ConfinerTest, KeepingAGroupInViewHoldsItsBoundsOrItsFirstMemberWhenTheyDoNotFit) {
    Object* groupObject = Target({0, 0, 0});
    auto* group = groupObject->AddComponent<TargetGroup>();
    Object* lead = Target({0, 0, 0});
    Object* far = Target({0, 0, 0});
    group->AddMember(lead, 1, 1);
    group->AddMember(far, 1, 1);
    vcam->SetFollow(group);
    vcam->SetGroupFraming(false);
    vcam->SetKeepFollowInView(true);
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    const float w = 5.0f * 9.0f / 16.0f;
    // Both members fit: the whole group stays on screen.
    lead->transform().SetPosition({21, 0, 0});
    far->transform().SetPosition({23, 0, 0});
    Engine::RunFrames(2);
    EXPECT_GE(CameraXY().x + w, 24.0f - 1e-3f);
    EXPECT_LE(CameraXY().x - w, 20.0f + 1e-3f);
    // Far apart: the first member's room stays on screen.
    far->transform().SetPosition({-60, 0, 0});
    lead->transform().SetPosition({40, 0, 0});
    Engine::RunFrames(2);
    EXPECT_GE(CameraXY().x + w, 41.0f - 1e-3f);
    EXPECT_LE(CameraXY().x - w, 39.0f + 1e-3f);
}

TEST_F(ConfinerTest, TheKeptTargetCarriesItsMarginOntoTheScreen) {
    vcam->SetKeepFollowInView(true);
    vcam->SetKeepFollowMargin(2.0f);
    const float w = 5.0f * 9.0f / 16.0f;
    confiner->SetBoundingBox({-20, -30}, {20, 30});
    Goto({100, 0, 0});
    EXPECT_NEAR(CameraXY().x, 100 + 2 - w, 1e-3f);  // the margin beyond the target in view
    // A margin wider than the view centres the view on the target.
    vcam->SetKeepFollowMargin(10.0f);
    Goto({100, 0, 0});
    EXPECT_NEAR(CameraXY().x, 100.0f, 1e-3f);
}
