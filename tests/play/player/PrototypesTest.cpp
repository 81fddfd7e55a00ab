/*
 * Puts single player components into small hand-built scenes, runs a few engine frames and checks
 * the state they leave behind. The tests share the PlayTest fixture but no objects. Each sets the
 * fields its component reads before the first frame runs, because the frames carry those inputs
 * into angles, outlines, splines and selectability.
 */
#include <vector>

#include "../PlayFixture.h"
#include "OrbitScene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/touch/Selectable.h"
#include "engine/video/LineRenderer.h"
#include "play/player/BasicOrbitor.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/OneEventOrbit.h"
#include "play/player/Orbi.h"
#include "play/player/OrbitGenerator.h"
#include "play/player/PolyWobbler.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Object;
using engine::Vec2;

namespace {

class Prototypes : public PlayTest {};

TEST_F(Prototypes, OneEventOrbitLetsTheFirstThenOnlyTheSecondThenNeitherBeTaken) {
    play_test::OrbitScene scene;
    scene.Build(3);
    auto* gate = Object::Create("Gate")->AddComponent<OneEventOrbit>();
    gate->orbitor1 = scene.sats[1];
    gate->orbitor2 = scene.sats[2];
    scene.Activate();
    Engine::RunFrames(2);
    engine::Selectable* first = scene.selectables[1];
    engine::Selectable* second = scene.selectables[2];
    // No frames run between the calls below, so the turn has to pass from orbitor1 to orbitor2,
    // and then to neither, inside Select itself.
    EXPECT_TRUE(first->IsSelectable());
    EXPECT_FALSE(second->IsSelectable());
    second->Select();  // not part of the gate yet
    EXPECT_TRUE(first->IsSelectable());
    second->Deselect();
    first->Select();
    EXPECT_FALSE(first->IsSelectable());
    EXPECT_TRUE(second->IsSelectable());
    first->Deselect();
    second->Select();
    EXPECT_FALSE(first->IsSelectable());
    EXPECT_FALSE(second->IsSelectable());
}

TEST_F(Prototypes, OrbiStraightBelowItsCentreReports270AndAtItZero) {
    Object* centre = Object::Create("Centre");
    centre->transform().SetPosition({2, 2, 0});
    auto* orbi = Object::Create("Orbi")->AddComponent<Orbi>();
    orbi->Center = &centre->transform();
    orbi->transform().SetPosition({2, -1, 0});
    Engine::RunFrames(1);
    // The offset from the centre is (2 - 2, -1 - 2) = (0, -3). The angle is expected as 270 and
    // not -90, and forceDir with length 1 rather than 3.
    EXPECT_NEAR(orbi->angle, 270, 1e-3f);
    EXPECT_NEAR(orbi->forceDir.y, -1, 1e-5f);
    orbi->transform().SetPosition({2, 2, 0});
    Engine::RunFrames(1);
    // A zero offset has no direction, so both results must be exactly zero and not left over from
    // the frame before.
    EXPECT_EQ(orbi->angle, 0);
    EXPECT_EQ(orbi->forceDir, Vec2{});
}

TEST_F(Prototypes, AWobblerWithoutWobblesKeepsItsOutlineButRewritesTheLine) {
    Object* o = Object::Create("Wobbly");
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    auto* poly = o->AddComponent<engine::PolygonCollider2D>(square);
    auto* line = o->AddComponent<engine::LineRenderer>();
    auto* wobbler = o->AddComponent<PolyWobbler>();
    wobbler->Wobbles = 0;
    Engine::RunFrames(3);
    EXPECT_EQ(poly->GetPath(0), square);
    EXPECT_EQ(line->PositionCount(), 4);
    wobbler->Wobbles = 5;
    Engine::RunFrames(3);
    EXPECT_NE(poly->GetPath(0), square);
    // The bound is 5 * 3 * 0.02 = 0.3, with 5 the Wobbles value and 3 the frames run: the outline
    // must move, but each corner stays within 0.3 of its start.
    for (size_t i = 0; i < square.size(); ++i) EXPECT_LT((poly->GetPath(0)[i] - square[i]).Length(), 5 * 3 * 0.02f);
}

TEST_F(Prototypes, BasicOrbitorWalksTheShortPathAndStopsOnTheLongOne) {
    Object* centre = Object::Create("Centre");
    // Both objects stay inactive until orbitGenerator is assigned, and the generator is switched
    // on before the orbitor that refers to it.
    centre->SetActive(false);
    auto* generator = centre->AddComponent<OrbitGenerator>();
    Object* o = Object::Create("Basic");
    o->SetActive(false);
    o->AddComponent<BezierWalkerWithEase>();
    auto* basic = o->AddComponent<BasicOrbitor>();
    basic->orbitGenerator = generator;
    centre->SetActive(true);
    o->SetActive(true);
    Engine::RunFrames(2);
    ASSERT_TRUE(basic->walker);
    EXPECT_EQ(basic->walker->spline, generator->_shortSpline);
    EXPECT_FALSE(basic->walker->modifyManuel);
    // Long and Short must take effect within the call: spline and flags are read with no frame in
    // between.
    basic->Long();
    EXPECT_TRUE(basic->isPulling);
    EXPECT_EQ(basic->walker->spline, generator->_longSpline);
    EXPECT_TRUE(basic->walker->modifyManuel);
    basic->Short();
    EXPECT_FALSE(basic->isPulling);
    EXPECT_EQ(basic->walker->spline, generator->_shortSpline);
}

}  // namespace
