// The first level gets its hand pointer from the lessons through the level builder's hook.
#include <gtest/gtest.h>

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/Selectable.h"
#include "engine/video/SpriteRenderer.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotRun.h"
#include "lessons/LessonFixture.h"
#include "lessons/hand/LearnOrbits.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;

namespace {

class LevelOnePointer : public LessonTest {};

}  // namespace

// Level 2 is the counter-example: it is built the same way and must hold no pointer, so the loop
// goes on before the checks that need one.
TEST_F(LevelOnePointer, OnlyTheFirstLevelHoldsAPointerThatLocksItsThreeSatellites) {
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        const std::string name = "Level" + std::to_string(level);
        engine::Scene& scene = engine::SceneManager::CreateScene(name);
        const LevelSceneBuilder::Parts parts = LevelSceneBuilder::BuildFromFile(scene, name);
        // One step lets the components just built start, and the pointer's locks are read only
        // after that.
        engine::Engine::Step();
        auto* pointer = engine::Object::FindObjectOfType<LearnOrbits>();
        if (level != 1) {
            EXPECT_EQ(pointer, nullptr);
            continue;
        }
        ASSERT_NE(pointer, nullptr);
        EXPECT_TRUE(pointer->ForLevel1);
        ASSERT_NE(pointer->FirstClickOrbit.Get(), nullptr);
        EXPECT_TRUE(pointer->FirstClickOrbit->isMine);
        EXPECT_TRUE(pointer->Has3Orbits);
        // Before the level starts every satellite is locked, including the one to be clicked
        // first. The start then has to unlock that one and show the hand.
        for (Orbitor* o : parts.satellites)
            EXPECT_FALSE(o->gameObject().GetComponent<engine::Selectable>()->IsSelectable());
        // Called directly in place of a real start of play, so the locks can be checked just
        // before and just after it.
        Gaming::LevelStartListener();
        EXPECT_TRUE(pointer->FirstClickOrbit->gameObject().GetComponent<engine::Selectable>()->IsSelectable());
        EXPECT_TRUE(pointer->HandShown());
    }
}

TEST_F(LevelOnePointer, TheHandTakesTheColoursOfEachNewPainting) {
    // The first level waits in the menu while the player picks another colour mode.
    auto first = std::make_shared<ColorPalette>(*ColorPalette::Fallback());
    first->UIColor = {0.9f, 0.9f, 0.9f, 1};
    Gaming::colorPalette = first;
    engine::Scene& scene = engine::SceneManager::CreateScene("Level1");
    LevelSceneBuilder::BuildFromFile(scene, "Level1");
    engine::Engine::Step();
    auto* pointer = engine::Object::FindObjectOfType<LearnOrbits>();
    ASSERT_NE(pointer, nullptr);
    engine::Object* hand = pointer->HandObject.Get();
    ASSERT_NE(hand, nullptr);
    // The sprites are collected once and checked again after the change, so the hand has to
    // recolour the sprites it has; new ones in their place would not pass.
    std::vector<engine::SpriteRenderer*> sprites = hand->GetComponentsInChildren<engine::SpriteRenderer>(true);
    ASSERT_FALSE(sprites.empty());
    // The palette's colour has alpha 1, so the 0.9 comes from the hand: (0.9, 0.9, 0.9, 1) is
    // shown as (0.9, 0.9, 0.9, 0.9).
    for (auto* s : sprites) EXPECT_EQ(s->GetColor(), first->UIColor.WithAlpha(0.9f));

    auto second = std::make_shared<ColorPalette>(*first);
    second->UIColor = {0.1f, 0.2f, 0.3f, 1};
    // The new palette goes into the registry before the event is raised, so whoever answers the
    // event finds the new colours there.
    Gaming::colorPalette = second;
    Gaming::StyleSetted.Raise();
    for (auto* s : sprites) EXPECT_EQ(s->GetColor(), second->UIColor.WithAlpha(0.9f));
}

TEST_F(LevelOnePointer, APilotWhoLetsGoWhenThePlayPausesWinsTheFirstLevel) {
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    ZelkoraAddOns::Database::SetTotalLives(10);
    ASSERT_TRUE(PilotRun::Boot(1));
    ASSERT_TRUE(PilotRun::Press("PLAY"));
    Pilot pilot;
    int pauses = 0;
    bool paused = false;
    const bool ended = engine::Engine::RunUntil(
        [&] {
            pilot.Step();
            // The pointer stops the play on a danger until the endangered satellite is let go:
            // a player lifts the fingers.
            PlayerController* player = Gaming::playerController.Get();
            auto* body = player ? player->gameObject().GetComponent<engine::Rigidbody2D>() : nullptr;
            // A pause is recognised by the player's body being frozen on all its constraints.
            // Without a player or a body the play counts as running.
            const bool frozen = body && body->Constraints() == engine::RigidbodyConstraints2D::FreezeAll;
            // Counts only the change from running to frozen: a pause that lasts fifty steps adds
            // one, because paused is updated right after the comparison.
            if (frozen && !paused) ++pauses;
            paused = frozen;
            // Comes after the pilot's step and is repeated on every frozen step, so a touch the
            // pilot makes during the pause is let go again at once.
            if (frozen) pilot.ReleaseAll();
            return pilot.stats().finished;
        },
        240);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(pilot.stats().won);
    EXPECT_EQ(pauses, ObstacleDetection::Danger::RiseCount) << "every danger paused the play once";
    auto* pointer = engine::Object::FindObjectOfType<LearnOrbits>(true);
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->LevelStarted());
}
