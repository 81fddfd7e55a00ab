// The hand pointer on a player of its own: the start event, the taps in and out of turn,
// the hint arrow's reports and the danger pause; and the corner flash's timeline.
#include <gtest/gtest.h>

#include "core/registry/Gaming.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/touch/Selectable.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "lessons/LessonFixture.h"
#include "lessons/hand/LearnOrbits.h"
#include "lessons/hand/NotifyCorners.h"
#include "lessons/scenes/LessonFile.h"
#include "play/hint/SimulateDirection.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/LevelSceneBuilder.h"

using namespace ProjectNembra;

namespace {

// Build must come first in a test: Tap and Locked index into parts without a check, and hand is
// null until then.
class HandPointer : public LessonTest {
protected:
    // The second lesson's player (its own satellite and two more) with a pointer on it.
    LearnOrbits* Build(bool forLevel1, bool has3 = true, bool withHint = false) {
        LessonFile::Result file = LessonFile::Load("Level0_2");
        EXPECT_TRUE(file);
        engine::Scene& scene = engine::SceneManager::CreateScene("HandTest");
        parts = LevelSceneBuilder::BuildPlayArea(scene, file.lesson->layout);
        if (withHint) {
            // Made before the pointer, so that the hint already exists when the pointer becomes
            // active.
            hint = engine::Object::Create("Hint", &scene)->AddComponent<SimulateDirection>();
            hint->SetEnabled(false);  // reports only what the test raises
        }
        hand = engine::Object::Create("Hand", &scene);
        engine::Object* holder = engine::Object::Create("Pointer", &scene);
        // The holder stays inactive while the pointer's fields are filled in and is switched on
        // once all of them are set, so activation finds the satellites, the hand and both flags in
        // place.
        holder->SetActive(false);
        auto* p = holder->AddComponent<LearnOrbits>();
        p->HandObject = hand;
        p->FirstClickOrbit = parts.satellites[0];
        p->HelperOrbit1 = parts.satellites[1];
        p->HelperOrbit2 = parts.satellites[2];
        p->Has3Orbits = has3;
        p->ForLevel1 = forLevel1;
        holder->SetActive(true);
        engine::Engine::Step();
        return p;
    }
    // Presses without letting go. The selectable is returned so that the caller chooses the moment
    // of release: Tap(0).Deselect() is a whole tap, while a plain Tap(1) leaves the satellite
    // held, which the danger tests need.
    engine::Selectable& Tap(size_t i) {
        engine::Selectable* s = parts.satellites[i]->gameObject().GetComponent<engine::Selectable>();
        engine::Finger f;
        f.id = 3;
        s->Select(f);
        return *s;
    }
    bool Locked(size_t i) const {
        return !parts.satellites[i]->gameObject().GetComponent<engine::Selectable>()->IsSelectable();
    }

    // Satellite 0 is the pointer's first one to tap, 1 and 2 are its helpers; the numbers given to
    // Tap and Locked follow this order.
    LevelSceneBuilder::Parts parts;
    engine::Object* hand = nullptr;
    SimulateDirection* hint = nullptr;
};

}  // namespace

TEST_F(HandPointer, WithLevel1LocksTheSatellitesAndUnlocksThemAlongTheCourse) {
    LearnOrbits* p = Build(true);
    // The locks open in two stages: the start event frees satellite 0 alone, and the tap on it
    // frees 1 and 2 together.
    EXPECT_TRUE(Locked(0) && Locked(1) && Locked(2));
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_TRUE(ObstacleDetection::Danger::IsActive);

    Gaming::LevelStartListener();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1) && Locked(2));
    engine::Engine::RunSeconds(0.5f);
    // Both positions are read after the run, in the same frame, so a satellite that moves is
    // compared with the hand at one moment. Only x and y have to agree.
    const engine::Vec3 h = hand->transform().Position(), s = parts.satellites[0]->transform().Position();
    EXPECT_NEAR(h.x, s.x, 1e-3f);
    EXPECT_NEAR(h.y, s.y, 1e-3f);

    Tap(0);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_TRUE(p->CanListenArrowStatus);
    EXPECT_FALSE(Locked(1) || Locked(2));

    // Either helper may end the course. Here it is the third satellite, which is heard because
    // Build sets Has3Orbits by default.
    Tap(2);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(p->CanListenArrowStatus);
    // The start event is heard once.
    Gaming::LevelStartListener();
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(HandPointer, TapsOutOfTurnChangeNothing) {
    LearnOrbits* p = Build(false);
    // The first satellite before the start event: the handler stays for later.
    Tap(0).Deselect();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(p->CanListenArrowStatus);
    Gaming::LevelStartListener();
    // A follow-up satellite before the first one was tapped.
    Tap(1).Deselect();
    // The hand still showing and the first satellite still being awaited prove that the helper's
    // tap was ignored; had it counted, the hand would be hidden as at the end of the course.
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_TRUE(p->FirstOrbitFollow());
    // This satellite was already tapped once before the start event. That early tap must not have
    // used up its handler, or this one would go unheard.
    Tap(0);
    EXPECT_TRUE(p->CanListenArrowStatus);
    EXPECT_FALSE(Locked(0) || Locked(1) || Locked(2)) << "without level 1 nothing is locked";
}

TEST_F(HandPointer, WithoutAThirdSatelliteItsTapsAreNotHeard) {
    // The second argument clears Has3Orbits. The player still has its third satellite and
    // HelperOrbit2 is still set, so the flag alone has to keep the tap on it from counting.
    LearnOrbits* p = Build(false, false);
    Gaming::LevelStartListener();
    Tap(0);
    Tap(2);
    EXPECT_TRUE(p->CanListenArrowStatus) << "HelperOrbit2 has no handler";
    // The other helper is still wired: its tap ends the listening that the tap on satellite 2 left
    // on.
    Tap(1);
    EXPECT_FALSE(p->CanListenArrowStatus);
}

TEST_F(HandPointer, TheHandFollowsTheArrowOnlyWhileFollowingAndRetargetsItsMove) {
    LearnOrbits* p = Build(false, true, true);
    // The reports below are raised on this very hint, so the test stops here if the registry holds
    // another one.
    ASSERT_EQ(Gaming::simulateDirection.Get(), hint);
    hint->Listener.Raise(true, {5, 5, 0});
    EXPECT_FALSE(hand->ActiveSelf()) << "a report while following is off changes nothing";
    EXPECT_FALSE(p->Move().IsActive());

    Gaming::LevelStartListener();
    Tap(0);
    // A known start: the first move leads along x to (6, 0), the second report along y to (0, 6),
    // so the end position tells which target won.
    hand->transform().SetPosition({0, 0, 0});
    hint->Listener.Raise(true, {6, 0, 0});
    EXPECT_TRUE(hand->ActiveSelf());
    engine::Engine::RunSeconds(0.1f);
    // Taken 0.1 s into the move, while it is still under way. The reference is kept so that the
    // check after the second report can tell a re-targeted tween from a new one.
    const engine::TweenRef first = p->Move();
    hint->Listener.Raise(true, {0, 6, 0});
    EXPECT_TRUE(p->Move() == first) << "the running move is re-targeted, not replaced";
    engine::Engine::RunSeconds(0.5f);
    EXPECT_NEAR(hand->transform().Position().x, 0, 1e-3f);
    EXPECT_NEAR(hand->transform().Position().y, 6, 1e-3f);
    hint->Listener.Raise(false, {});
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(HandPointer, ADangerPausesThePlayUntilThatSatelliteIsLetGo) {
    Build(false);
    PlayerController* player = parts.playerController;
    Orbitor* endangered = parts.satellites[1];
    // The press comes before the danger, since the pause ends with the release of this satellite
    // and there must be a finger to lift.
    engine::Selectable& s = Tap(1);
    ObstacleDetection::Danger::Rise(endangered);
    auto* body = player->gameObject().GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    for (Orbitor* o : parts.satellites) EXPECT_FALSE(o->Enabled());
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_FALSE(ObstacleDetection::Danger::IsActive);

    // Switching the satellite off for the pause does not end its pull; that is left to the
    // release, which must both stop the pull and resume the play.
    EXPECT_TRUE(endangered->isPulling);
    s.Deselect();
    EXPECT_FALSE(endangered->isPulling) << "let go during the pause";
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(body->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
    for (Orbitor* o : parts.satellites) EXPECT_TRUE(o->Enabled());
    EXPECT_TRUE(ObstacleDetection::Danger::IsActive) << "armed again for the next danger";

    // The release listener stays: a later release resumes again.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    // The body was frozen by hand this time and no danger was raised, so the change back to
    // FreezeRotation can come only from the listener that reacts to the release.
    Tap(1).Deselect();
    EXPECT_EQ(body->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
}

TEST_F(HandPointer, TheSatelliteHearsItsReleaseAtEveryPause) {
    // Each resume switches the satellites on again inside the release that ends the pause.
    Build(false);
    Orbitor* endangered = parts.satellites[1];
    // One round could not show a listener lost while the satellites are switched on again; the
    // second and third need that listener once more.
    for (int pause = 1; pause <= 3; ++pause) {
        SCOPED_TRACE(pause);
        engine::Selectable& s = Tap(1);
        ASSERT_TRUE(endangered->isPulling);
        ObstacleDetection::Danger::Rise(endangered);
        // The case under test needs the satellite off when the release arrives, so a round without
        // that stops the test.
        ASSERT_FALSE(endangered->Enabled());
        s.Deselect();
        EXPECT_FALSE(endangered->isPulling) << "still pulling after it was let go";
        EXPECT_TRUE(endangered->Enabled());
        engine::Engine::RunSeconds(0.2f);
    }
}

TEST_F(HandPointer, ASatelliteLostDuringItsPauseLetsThePlayGoOn) {
    // The endangered satellite touches the obstacle anyway: no release can come any more.
    Build(false);
    auto* body = parts.playerController->gameObject().GetComponent<engine::Rigidbody2D>();
    Tap(1);
    ObstacleDetection::Danger::Rise(parts.satellites[1]);
    ASSERT_EQ(body->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    engine::Object::Destroy(&parts.satellites[1]->gameObject());
    // Frames are run so that the destruction is carried out and the pointer can notice the loss
    // before the checks.
    engine::Engine::Step();
    engine::Engine::Step();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(body->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
    // Index 1 is left out because its pointer in parts now refers to the destroyed satellite and
    // must not be followed.
    for (size_t i : {0u, 2u}) EXPECT_TRUE(parts.satellites[i]->Enabled());
    EXPECT_TRUE(ObstacleDetection::Danger::IsActive);
}

TEST_F(HandPointer, TheCornerFlashRunsItsTimelineAndASecondOneRunsBeside) {
    engine::Scene& scene = engine::SceneManager::CreateScene("Corners");
    engine::Object* o = engine::Object::Create("Corners", &scene);
    auto* shape = o->AddComponent<engine::SpriteShapeRenderer>();
    auto m0 = engine::Material::Create(), m1 = engine::Material::Create();
    for (auto& m : {m0, m1})
        for (const char* p : {NotifyCorners::kColor1, NotifyCorners::kColor2}) m->SetColor(p, engine::Color::Black());
    // The test keeps its own handles to both materials and reads the colours back through them, so
    // the flash has to write into these shared materials and not into copies.
    shape->SetSharedMaterials({m0, m1});
    auto* corners = o->AddComponent<NotifyCorners>();
    corners->spriteShape = shape;
    corners->color = {0.2f, 0.8f, 0.4f, 0.6f};
    // The expected values lie midway to opaque black: red goes from 0.2 to 0.1, while alpha rises
    // from 0.6 to 0.8.
    const engine::Color half = NotifyCorners::Half(corners->color);
    EXPECT_NEAR(half.r, 0.1f, 1e-6f);
    EXPECT_NEAR(half.a, 0.8f, 1e-6f);

    corners->Notify();
    // Where each line has finished its tween (times from the call).
    const struct {
        float at;
        engine::Color expected;
    } timeline[] = {{0.9f, corners->color}, {1.34f, half},          {1.69f, corners->color},
                    {2.04f, half},          {2.4f, corners->color}, {3.8f, engine::Color::Black()}};
    float now = 0;
    for (const auto& line : timeline) {
        // The table holds times from the call but RunSeconds takes a duration, so the difference
        // is run: 1.34 - 0.9 = 0.44 s for the second line. The lines must stay in rising order.
        engine::Engine::RunSeconds(line.at - now);
        now = line.at;
        SCOPED_TRACE(line.at);
        for (auto& m : {m0, m1})
            for (const char* p : {NotifyCorners::kColor1, NotifyCorners::kColor2}) {
                const engine::Color c = m->GetColor(p);
                EXPECT_NEAR(c.r, line.expected.r, 0.03f);
                EXPECT_NEAR(c.g, line.expected.g, 0.03f);
                EXPECT_NEAR(c.a, line.expected.a, 0.03f);
            }
    }
    // Two flashes: both end black.
    corners->Notify();
    // The second flash starts while the first is under way. It needs until 1.5 + 3.8 = 5.3 s, and
    // the checks come at 5.5 s, after both have ended.
    engine::Engine::RunSeconds(1.5f);
    corners->Notify();
    engine::Engine::RunSeconds(4.0f);
    EXPECT_NEAR(m0->GetColor(NotifyCorners::kColor1).g, 0, 0.01f);
}
