/*
 * Checks the questions that can be asked of the physics world: overlaps, circle casts, rays,
 * closest points and bounds. Most tests place static boxes at known distances and compare the
 * answers with values worked out by hand. New colliders can be found at once, while a later move
 * by the transform reaches the world queries only with the next step or SyncTransforms. The last
 * tests cover shapes that collapse to nothing and changes made higher up the transform chain.
 */
#include <array>

#include "PhysicsFixture.h"

using namespace engine;

namespace {
// No Rigidbody2D is added, so the box is static. Place and layer are set before the collider is
// added, which lets the tests query without running a step.
Object* StaticBox(const std::string& name, Vec2 at, Vec2 size, int layer = 0, bool trigger = false) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    o->AddComponent<BoxCollider2D>(size)->SetIsTrigger(trigger);
    return o;
}
}  // namespace

TEST_F(PhysicsTest, OverlapCircleReportsNearestFirstWithinLimitAndMask) {
    StaticBox("far", {2.6f, 0}, {1, 1});                // 2.1 away
    StaticBox("near", {1.0f, 0}, {1, 1});               // 0.5 away
    StaticBox("inside", {0, 0}, {0.5f, 0.5f});          // holds the centre
    StaticBox("other layer", {0, 1}, {1, 1}, 5);        // 0.5 away
    StaticBox("trigger", {-1.5f, 0}, {1, 1}, 0, true);  // 1 away
    StaticBox("out of reach", {6, 0}, {1, 1});

    std::array<Collider2D*, 2> two{};
    // Five colliders lie within 3, but the array has two slots. The nearest two are kept, and the
    // result counts what was written rather than what was in reach.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 3, two), 2);
    EXPECT_EQ(two[0]->gameObject().Name(), "inside");
    EXPECT_EQ(two[1]->gameObject().Name(), "near");  // before "other layer" at the same distance: older

    std::array<Collider2D*, 8> all{};
    // The mask drops the box on layer 5 and Ignore drops the trigger, which leaves three. Slots
    // past n stay null and must not be read.
    const int n = Physics2D::OverlapCircleNonAlloc({0, 0}, 3, all, ~LayerBit(5), TriggerQuery::Ignore);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(all[static_cast<size_t>(i)]->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"inside", "near", "far"}));

    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3).size(), 5u);  // triggers count by default
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 3, LayerBit(5))->gameObject().Name(), "other layer");
    EXPECT_EQ(Physics2D::OverlapCircle({10, 10}, 1), nullptr);
    // Changes the default for queries that don't say how to treat triggers, so the five found
    // before become four.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3).size(), 4u);
}

TEST_F(PhysicsTest, CircleCastHitsTheNearestColliderOnItsWay) {
    StaticBox("second", {6, 0}, {1, 1});
    StaticBox("first", {3, 0}, {1, 1}, 2);
    StaticBox("beside", {1.5f, 3}, {1, 1});

    // The box's near side is at x = 2.5, so a circle of radius 0.5 touches it with its centre at
    // 2. Distance and centroid refer to that centre, point to the spot on the box.
    RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().Name(), "first");
    EXPECT_NEAR(hit.distance, 2.0f, 0.01f);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.centroid.x, 2.0f, 0.01f);

    // The direction has length 2, yet the reach stays 10: only its heading counts. The second box
    // begins at 5.5, the centre stops at 5, and 5 / 10 gives the fraction of 0.5.
    hit = Physics2D::CircleCast({0, 0}, 0.5f, {2, 0}, 10, ~LayerBit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().Name(), "second");
    EXPECT_NEAR(hit.fraction, 0.5f, 0.01f);

    // Contact needs a travel of 2, so 1.9 falls just short.
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 1.9f));
    // The cast goes on through the first box to the second. The box beside starts at y = 2.5, far
    // above the circle's path.
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0}).size(), 2u);
}

TEST_F(PhysicsTest, CircleCastWithoutDistanceReportsOverlapAtItsNearestPoint) {
    StaticBox("box", {2, 0}, {2, 2});
    // With no direction and no distance the cast becomes an overlap test. The box begins at x = 1,
    // so the centre is 0.4 away and within the radius. From x = 0.4 the gap is 0.6, and the last
    // check finds nothing.
    RaycastHit2D hit = Physics2D::CircleCast({0.6f, 0.5f}, 0.5f, {0, 0}, 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::CircleCast({0.4f, 0.5f}, 0.5f, {0, 0}, 0));
}

TEST_F(PhysicsTest, RaycastFindsTheFirstSurface) {
    StaticBox("box", {5, 0}, {2, 2});
    Object* ring = Object::Create("ring");
    ring->transform().SetPosition(Vec2{0, 5});
    ring->AddComponent<CircleCollider2D>(1.0f);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    hit = Physics2D::Raycast({0, 0}, {0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 4, 1e-4);
    // The ring's lowest point is at y = 4, so a ray of 3.9 ends before it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 3.9f));
    // The box covers x from 4 to 6, so this ray begins inside it and must report a hit at distance
    // 0 instead of passing through.
    hit = Physics2D::Raycast({5, 0.5f}, {1, 0});
    ASSERT_TRUE(hit);  // starting inside
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(PhysicsTest, ClosestPointOnEachShape) {
    // One shape with its transform, the point asked about and the answer expected. For the plain
    // circle, (3, 4) is 5 from the centre, so the nearest point at radius 1 is (0.6, 0.8).
    struct Case {
        const char* name;
        std::function<Collider2D*(Object*)> add;
        Vec2 at;
        float rotation;
        Vec2 scale;
        Vec2 query;
        Vec2 expected;
    };
    const Case cases[] = {
        {"box",
         [](Object* o) {
             return o->AddComponent<BoxCollider2D>(Vec2{2, 2});
         },
         {0, 0},
         0,
         {1, 1},
         {3, 0.5f},
         {1, 0.5f}},
        {"box turned and stretched",
         [](Object* o) {
             // Scaling comes before turning: the box becomes 4 wide and 2 high, and the quarter
             // turn makes it 2 wide and 4 high. Centred on (1, 1) it ends at y = 3.
             return o->AddComponent<BoxCollider2D>(Vec2{2, 2});
         },
         {1, 1},
         90,
         {2, 1},
         {1, 6},
         {1, 3}},
        {"circle",
         [](Object* o) { return o->AddComponent<CircleCollider2D>(1.0f); },
         {0, 0},
         0,
         {1, 1},
         {3, 4},
         {0.6f, 0.8f}},
        {"circle with offset",
         [](Object* o) {
             // The offset puts the centre at (2, 0), so the point straight above it is (2, 1).
             auto* c = o->AddComponent<CircleCollider2D>(1.0f);
             c->SetOffset({2, 0});
             return c;
         },
         {0, 0},
         0,
         {1, 1},
         {2, 5},
         {2, 1}},
        {"triangle",
         [](Object* o) {
             // The long side runs along x + y = 2, and the point on it nearest to (2, 2) is (1,
             // 1).
             return o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}});
         },
         {0, 0},
         0,
         {1, 1},
         {2, 2},
         {1, 1}},
        {"inside",
         [](Object* o) {
             // A point inside the shape is its own closest point and is not pushed out to the
             // edge.
             return o->AddComponent<BoxCollider2D>(Vec2{2, 2});
         },
         {0, 0},
         0,
         {1, 1},
         {0.3f, -0.2f},
         {0.3f, -0.2f}},
        {"edge", [](Object* o) { return o->AddComponent<EdgeCollider2D>(); }, {0, 0}, 0, {1, 1}, {0, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        Object* o = Object::Create(c.name);
        o->transform().SetPosition(c.at);
        o->transform().SetRotation(c.rotation);
        o->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
        // The collider is added after the transform is set and asked without a step, so it must
        // take in turn and scale as it is created.
        Collider2D* col = c.add(o);
        const Vec2 p = Physics2D::ClosestPoint(c.query, *col);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.name;
        Object::Destroy(o);
        Steps(1);
    }
}

TEST_F(PhysicsTest, BoundsAndPointTestsFollowTheObject) {
    Object* o = Object::Create("box");
    o->transform().SetPosition(Vec2{3, 1});
    auto* box = o->AddComponent<BoxCollider2D>(Vec2{2, 4});
    Bounds2D b = box->Bounds();
    EXPECT_NEAR(b.center.x, 3, 1e-5);
    EXPECT_NEAR(b.size.x, 2, 1e-5);
    EXPECT_NEAR(b.size.y, 4, 1e-5);
    // The box reaches to (4, 3), so this point is just inside its corner.
    EXPECT_TRUE(box->OverlapPoint({3.9f, 2.9f}));
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 2.9f}), box);
    // Queries see the move only after a step (or SyncTransforms).
    o->transform().SetPosition(Vec2{10, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1}), nullptr);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1}), box);
    box->SetEnabled(false);
    // A disabled collider has empty bounds and contains no point, not even the one the world query
    // found a moment ago.
    EXPECT_EQ(box->Bounds().size, Vec2{});
    EXPECT_FALSE(box->OverlapPoint({10, 1}));
}

TEST_F(PhysicsTest, DegenerateShapesAreLeftOutSafely) {
    // Must exist before the polygon is made, because the error is logged on creation or at a later
    // step.
    LogCapture log;
    Object* o = Object::Create("flat");
    // Three points on one line enclose no area, so no shape is made.
    auto* poly = o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(poly->ShapeCount(), 0);
    Object* shrunk = Object::Create("shrunk");
    shrunk->transform().SetLocalScale({0, 0, 1});
    auto* circle = shrunk->AddComponent<CircleCollider2D>();
    auto* box = shrunk->AddComponent<BoxCollider2D>();
    EXPECT_EQ(circle->ShapeCount(), 0);
    EXPECT_EQ(box->ShapeCount(), 0);
    Steps(2);
    // The colliders stay on the object while its scale is zero, and the next step after it grows
    // back builds their shapes again.
    shrunk->transform().SetLocalScale({1, 1, 1});
    Steps(1);
    EXPECT_EQ(circle->ShapeCount(), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), circle);
    // Shrinking to nothing is no fault; a flat outline is.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PhysicsTest, AStepSeesEveryMoveAndScaleAnywhereUpTheChain) {
    // A static circle two levels below a plain root, and a body under the same root with
    // a circle on a child of its object.
    Object* root = Make("root", {0, 0});
    Object* mid = Object::Create("mid", root->transform());
    Object* still = Object::Create("still", mid->transform());
    auto* fixed = still->AddComponent<CircleCollider2D>(0.5f);
    Object* carrier = Make("carrier", {20, 0});
    carrier->transform().SetParent(&root->transform());
    Body(carrier, RigidbodyType2D::Kinematic);
    Object* rider = Object::Create("rider", carrier->transform());
    auto* riding = rider->AddComponent<CircleCollider2D>(0.5f);
    Steps(1);
    // The cases below only mean something if both circles start where they should, so the test
    // stops here otherwise.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), fixed);
    ASSERT_EQ(Physics2D::OverlapPoint({20, 0}), riding);

    struct Case {
        const char* change;
        std::function<void()> apply;
        Vec2 fixedAt, ridingAt;
        float reach;  // the circles' radius in the world
    };
    // The changes add up, so each expected place builds on the cases before it. The root ends at x
    // = 1 with scale 2, which puts the carrier at 1 + 2 * 20 = 41 and the rider at 2 * 3 = 6 above
    // it. The middle's turn moves nothing because the still circle sits on its origin.
    const Case cases[] = {
        {"the root moves",
         [&] {
             root->transform().SetPosition(Vec2{1, 0});
         },
         {1, 0},
         {21, 0},
         0.5f},
        {"the middle turns", [&] { mid->transform().SetLocalRotation(90); }, {1, 0}, {21, 0}, 0.5f},
        {"the middle moves",
         [&] {
             mid->transform().SetLocalPosition({0, 2, 0});
         },
         {1, 2},
         {21, 0},
         0.5f},
        {"the rider moves on its body",
         [&] {
             rider->transform().SetLocalPosition({0, 3, 0});
         },
         {1, 2},
         {21, 3},
         0.5f},
        {"the root grows",
         [&] {
             root->transform().SetLocalScale({2, 2, 1});
         },
         {1, 4},
         {41, 6},
         1.0f},
        {"the still one is moved to the carrier",
         [&] { still->transform().SetParent(&carrier->transform(), false); },
         {41, 0},
         {41, 6},
         1.0f},
    };
    for (const Case& c : cases) {
        c.apply();
        Steps(1);
        // Asking just inside and just outside the edge checks place and size together: 0.45 and
        // 0.55 for a radius of 0.5, 0.9 and 1.1 once it has doubled.
        const float inside = c.reach * 0.9f, outside = c.reach * 1.1f;
        EXPECT_EQ(Physics2D::OverlapPoint(c.fixedAt + Vec2{inside, 0}), fixed) << c.change;
        EXPECT_EQ(Physics2D::OverlapPoint(c.fixedAt + Vec2{outside, 0}), nullptr) << c.change;
        EXPECT_EQ(Physics2D::OverlapPoint(c.ridingAt + Vec2{0, inside}), riding) << c.change;
        EXPECT_EQ(Physics2D::OverlapPoint(c.ridingAt + Vec2{0, outside}), nullptr) << c.change;
    }
    // The last case put the still circle below the carrier, so it has left its own static body for
    // the carrier's.
    EXPECT_EQ(fixed->AttachedRigidbody(), carrier->GetComponent<Rigidbody2D>());
}
