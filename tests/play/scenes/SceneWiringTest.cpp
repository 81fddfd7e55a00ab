// The parts the level and main scenes place for the pull, the clicks and the effects,
// checked on the running game with level 1 behind the menu.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/registry/OrbitLook.h"
#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/DesktopControls.h"
#include "engine/touch/Selectable.h"
#include "engine/touch/TouchSelector.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "kit/pilot/PilotRun.h"
#include "play/contacts/DeathEffect.h"
#include "play/contacts/DeathFlash.h"
#include "play/contacts/ObstacleAlert.h"
#include "play/effects/ParticlePlayer.h"
#include "play/flow/GameManager.h"
#include "play/flow/LevelController.h"
#include "play/flow/LevelDesigner.h"
#include "play/player/OrbitDots.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "play/sound/ButtonClickSound.h"
#include "play/sound/OrbitTapSound.h"
#include "themes/looks/WorldText.h"

using namespace ProjectNembra;
using engine::Object;

namespace {

// Loads the main scene with sound effects on and keeps the level's player for the tests, which
// look at objects the scene placed and build none of their own.
class SceneWiringTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ZelkoraAddOns::Database::SetHasSoundEffect(true);
        GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.Get();
                return gm && gm->State() == GameManager::LevelState::Waiting;
            },
            5.0f))
            << Joined(errors);
        // Two more frames after the waiting state let objects finish what they do in their first
        // frames before the tests look at them.
        engine::Engine::RunFrames(2);
        player = Gaming::playerController.Get();
        ASSERT_NE(player, nullptr);
    }
    // Leaves out entries whose handle is empty but keeps the list's order. The key test depends on
    // that order when it pairs slot k with satellite k.
    std::vector<Orbitor*> Satellites() const {
        std::vector<Orbitor*> out;
        for (const auto& h : player->orbitorList)
            if (Orbitor* s = h.Get()) out.push_back(s);
        return out;
    }
    PlayerController* player = nullptr;
};

// One index ties three things together for each satellite: its tap sound, the desktop control slot
// that selects it, and the text of its KeyHint child.
TEST_F(SceneWiringTest, EverySatelliteClicksAndAnswersToTheKeyShownBesideIt) {
    auto* controls = Object::FindObjectOfType<engine::DesktopControls>();
    ASSERT_NE(controls, nullptr);
    const std::vector<Orbitor*> sats = Satellites();
    // The sizes are compared first because the loop below counts satellites but also indexes the
    // slots.
    ASSERT_EQ(controls->slots.size(), sats.size());
    for (size_t k = 0; k < sats.size(); ++k) {
        Object& o = sats[k]->gameObject();
        auto* tap = o.GetComponent<OrbitTapSound>();
        ASSERT_NE(tap, nullptr) << k;
        // The sound scene wired the clicks in.
        EXPECT_TRUE(tap->SelectSound) << k;
        EXPECT_TRUE(tap->DeselectSound) << k;
        EXPECT_EQ(controls->slots[k].Get(), o.GetComponent<engine::Selectable>()) << k;
        WorldText* label = nullptr;
        for (engine::Transform* c : o.transform().Children())
            if (c->gameObject().Name() == "KeyHint") label = c->gameObject().GetComponent<WorldText>();
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(label->GetText(), engine::DesktopControls::KeyLabel(static_cast<int>(k)));
    }
}

// The search takes in every button the scene holds, and a failure names the object that lacks its
// click component or its sound.
TEST_F(SceneWiringTest, EveryButtonOfTheMainSceneClicks) {
    int buttons = 0;
    for (engine::UIButton* b : Object::FindObjectsOfType<engine::UIButton>(true)) {
        ++buttons;
        auto* click = b->gameObject().GetComponent<ButtonClickSound>();
        ASSERT_NE(click, nullptr) << b->gameObject().Name();
        EXPECT_TRUE(click->ClickSound) << b->gameObject().Name();
    }
    // A search that found nothing would pass the loop untested.
    EXPECT_GT(buttons, 0);
}

// Shows first that the selector would pick the satellite at this very point, then presses there:
// if the satellite stays unselected, the button in front of it has taken the touch.
TEST_F(SceneWiringTest, ATouchOnAButtonIsTheButtonsAndPicksNoSatelliteBehindIt) {
    engine::Vec2 play;
    ASSERT_TRUE(PilotRun::FindButton(MainSceneBuilder::kPlayLabel, play));
    engine::TouchSelector* selector = Object::FindObjectOfType<engine::TouchSelector>();
    ASSERT_NE(selector, nullptr);
    // A satellite right under the button's middle would be the touch's pick without the UI.
    Orbitor* sat = Satellites().front();
    engine::Camera* camera = selector->GetCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 world = camera->ScreenToWorldPoint({play.x, play.y, 10});
    // Just x and y come from the converted point; the satellite keeps its own z, so it moves under
    // the button without changing depth.
    sat->transform().SetPosition({world.x, world.y, sat->transform().Position().z});
    EXPECT_EQ(selector->FindCandidate(play), sat->GetSelectable());
    engine::Input::PressFinger(3, play);
    // The selection is read with the finger still down. The release follows afterwards and gets
    // two frames to be handled.
    engine::Engine::Step();
    EXPECT_FALSE(sat->GetSelectable()->IsSelected());
    engine::Input::ReleaseFinger(3);
    engine::Engine::RunFrames(2);
}

TEST_F(SceneWiringTest, AHeldSatellitePlaysItsTrailAndShowsItsPullDot) {
    Orbitor* sat = Satellites().front();
    sat->GetSelectable()->Select();
    // A few frames pass while the satellite is held, because the trail must have emitted particles
    // and not merely have been started.
    engine::Engine::RunFrames(3);
    Object* fx = sat->FastEffect.Get();
    ASSERT_NE(fx, nullptr);
    auto* trail = fx->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->IsPlaying());
    EXPECT_GT(trail->ParticleCount(), 0);
    OrbitDots* dots = Gaming::Dots.Get();
    ASSERT_NE(dots, nullptr);
    // The list of dots has a fixed size, and ActiveDotCount says how many are in use. One held
    // satellite therefore uses entry 0, in its own primary colour.
    ASSERT_EQ(dots->Dots.size(), static_cast<size_t>(MainSceneBuilder::kDotCount));
    EXPECT_EQ(dots->ActiveDotCount, 1);
    EXPECT_EQ(dots->Dots[0], sat->orbitStyle->primaryColor);
    sat->GetSelectable()->Deselect();
    // Read without running a frame, so the release itself has to take the dot away.
    EXPECT_EQ(dots->ActiveDotCount, 0);
}

// The one-kill burst is given a place and a colour and must take both; the loss burst is just
// played and must emit.
TEST_F(SceneWiringTest, TheLossAndOneKillBurstsPlayWhereAndInTheColourTheyAreGiven) {
    // All three handles are checked before the first is dereferenced below.
    ASSERT_TRUE(player->DeathAnim && player->OneKillAnim && player->ImpactAnim);
    const engine::Color red{1, 0, 0, 1};
    player->OneKillEffect({3, 4}, red);
    engine::Engine::RunFrames(2);
    Object& kill = player->OneKillAnim->gameObject();
    auto* burst = kill.GetComponent<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->ParticleCount(), 0);
    EXPECT_EQ(burst->StartColor().colorMin, red);
    // The position passes through floating-point transforms, so it is compared within 0.0001.
    EXPECT_NEAR(kill.transform().Position().x, 3, 1e-4);
    EXPECT_NEAR(kill.transform().Position().y, 4, 1e-4);

    auto* death = player->DeathAnim->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(death, nullptr);
    player->DeathAnim->Play();
    engine::Engine::RunFrames(2);
    EXPECT_GT(death->ParticleCount(), 0);
}

TEST_F(SceneWiringTest, TheDeathEffectFlashesTheView) {
    DeathEffect* effect = Gaming::deathEffect.Get();
    ASSERT_NE(effect, nullptr);
    auto* flash = Object::FindObjectOfType<DeathFlash>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->IsPulsing());
    effect->OnDeath();
    // With WantDelay set the flash starts after effect->delay, so the wait runs 0.05 seconds past
    // it; without it two frames are enough.
    if (effect->WantDelay) engine::Engine::RunSeconds(effect->delay + 0.05f);
    else engine::Engine::RunFrames(2);
    EXPECT_TRUE(flash->IsPulsing());
    // Waiting 0.1 seconds beyond the flash's own length means the pulse must have ended by itself.
    engine::Engine::RunSeconds(DeathFlash::kDuration + 0.1f);
    EXPECT_FALSE(flash->IsPulsing());
}

// Both objects are children of the player's transform, so they move with it and need no code to
// follow it.
TEST_F(SceneWiringTest, TheObstacleAlertAndTheContinueRingSitOnThePlayer) {
    auto* alert = Object::FindObjectOfType<ObstacleAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->transform().Parent(), &player->transform());
    auto* reach = alert->gameObject().GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(reach, nullptr);
    // As a trigger the collider reports what comes within reach without pushing it away.
    EXPECT_TRUE(reach->IsTrigger());

    LevelController* level = ActiveLevel::controller.Get();
    ASSERT_NE(level, nullptr);
    Object* ring = level->RebornCorrectionCollider.Get();
    ASSERT_NE(ring, nullptr);
    // The ring exists from the start but is switched off while the level waits.
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_EQ(ring->transform().Parent(), &player->transform());
    EXPECT_NE(ring->GetComponent<engine::CircleCollider2D>(), nullptr);
}

// The painter colours what its lists and handles name, so these are checked for content first; an
// empty list would leave those parts unpainted without any error.
TEST_F(SceneWiringTest, ThePainterColoursTheHudTextsParticlesFairyLineAndPlayerMarker) {
    LevelDesigner* painter = Gaming::levelDesigner.Get();
    ASSERT_NE(painter, nullptr);
    EXPECT_FALSE(painter->uiTexts.empty());
    EXPECT_FALSE(painter->dotParticles.empty());
    ASSERT_TRUE(painter->fairyParticles);
    ASSERT_TRUE(painter->fairyLineRenderer);
    ASSERT_TRUE(painter->PlayerIndicator);
    // Painted on load: the marker takes the centre's colour, the fairy's sparks their range.
    EXPECT_EQ(painter->fairyParticles->StartColor().mode, engine::MinMaxGradient::Mode::TwoColors);
    // The colour is looked for on the line's own material instance, which is where the painter has
    // to have written it.
    EXPECT_TRUE(painter->fairyLineRenderer->MaterialInstance().HasColor("_ColorFrom"));
    EXPECT_EQ(painter->PlayerIndicator->GetColor().a, 1.0f);
}

}  // namespace
