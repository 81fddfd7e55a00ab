/*
 * Drives the contact detectors, the target zone, the death effect and the obstacle alert through
 * simulated frames and checks the cost of each contact in losses, wins, vibrations, sounds and
 * satellites. A contact test builds the player, parks its obstacles far away, goes live, moves an
 * obstacle onto a satellite and runs two frames so that physics can report the overlap. Going live
 * has to come after the detectors are made, because a detector's safe start marks the attempt as
 * finished. The attempt flag and the delayed satellite count are the state shared by the
 * detectors, so many cases here put two contacts close together.
 */
#include <ostream>
#include <string>
#include <vector>

#include "../sound/SoundRig.h"
#include "ContactRig.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "play/contacts/CollisionDetection.h"
#include "play/contacts/CollisionFullDetection.h"
#include "play/contacts/ContactRules.h"
#include "play/contacts/DeathEffect.h"
#include "play/contacts/ObstacleAlert.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/player/OrbitDots.h"
#include "play/player/Orbitor.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::HapticPattern;
using engine::Vec2;
using engine::Vec3;

namespace {
// Measured times are compared with tolerances in this unit, because the engine reacts only at
// frame boundaries.
constexpr float kFrame = engine::Time::kDefaultFrameTime;

// A death effect that records when each of its parts ran.
struct DeathRecord {
    // Null until Make has run. It points into the object made there, so it must not be used once
    // that object is destroyed.
    DeathEffect* effect = nullptr;
    std::vector<float> immediate, later;
    // The listeners capture this record by address, so it has to stay in place for as long as the
    // effect can fire. The delay is in seconds and matters only together with wantDelay.
    void Make(bool wantDelay, float delay = 1) {
        engine::Object* o = engine::Object::Create("DeathEffect");
        effect = o->AddComponent<DeathEffect>();
        effect->WantDelay = wantDelay;
        effect->delay = delay;
        // Both parts are stamped with unscaled time, so the stamps can still be compared when a
        // test sets the time scale to zero.
        effect->onDeathImmediately.Add([this] { immediate.push_back(engine::Time::UnscaledTime()); });
        effect->onDeath.Add([this] { later.push_back(engine::Time::UnscaledTime()); });
    }
};

class Contacts : public play_test::ContactTest {
protected:
    // Needs the player, so it comes after MakePlayer. Call it once per test: a second call would
    // add the listeners again and every ending would count double.
    void Count() {
        player->onLose.Add([this] { ++losses; });
        player->onWin.Add([this] { ++wins; });
    }
    int CountOf(HapticPattern p) const {
        int n = 0;
        for (HapticPattern q : haptics->Played()) n += q == p;
        return n;
    }
    int losses = 0;
    int wins = 0;
    DeathRecord death;
};

// ---------------------------------------------------------------- what a contact costs

TEST_F(Contacts, OrdinaryObstacleTakesAnOtherSatelliteAndTheAttemptGoesOn) {
    play_test::SoundRig sounds;
    sounds.Event(EventName::OnHit, "hit");
    sounds.Event(EventName::OnLose, "lose");
    MakePlayer(3);
    auto* dots = engine::Object::Create("Dots")->AddComponent<OrbitDots>();
    // The dots are filled in satellite order, so losing satellite 1 of 0, 1, 2 has to close the
    // gap: slot 1 then shows the colour of satellite 2 and two dots stay active.
    dots->Dots.assign(3, dots->DefaultColor);
    for (auto* look : scene.looks) dots->AddDot(look->primaryColor);
    death.Make(false);
    Count();
    auto* rock = Obstacle<CollisionDetection>();
    ASSERT_TRUE(player->isFinished);  // the safe start
    GoLive();

    // Position and colour are saved before the contact, so the effect is compared with the
    // satellite as it was when touched. The 0.05 tolerance below leaves room for movement during
    // the step.
    const Vec3 at = scene.sats[1]->transform().Position();
    const engine::Color lost = scene.looks[1]->primaryColor;
    Touch(*rock, 1);
    Step();
    // Taken after the two stepped frames, so the contact itself may be that much older. This is
    // why the delay below is checked to within 2 * kFrame.
    const float t0 = Now();
    EXPECT_FALSE(player->isFinished);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(death.later.empty());
    EXPECT_EQ(CountOf(HapticPattern::Failure), 1);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"hit"});
    EXPECT_EQ(dots->ActiveDotCount, 2);
    EXPECT_EQ(dots->Dots[0], scene.looks[0]->primaryColor);
    EXPECT_EQ(dots->Dots[1], scene.looks[2]->primaryColor);
    ASSERT_EQ(oneKill->plays.size(), 1u);
    EXPECT_NEAR(oneKill->plays[0].position.x, at.x, 0.05f);
    EXPECT_NEAR(oneKill->plays[0].position.y, at.y, 0.05f);
    EXPECT_EQ(oneKill->plays[0].color, lost);
    EXPECT_EQ(rock->_orbitor.Raw(), scene.sats[1]);
    EXPECT_EQ(player->orbitCount, 3);  // collected again only after the delay

    // The 1 is a limit in seconds: if the collection never comes, the wait ends and the checks
    // after it fail instead of the test hanging.
    Engine::RunUntil([&] { return player->orbitCount == 2; }, 1);
    EXPECT_NEAR(Now() - t0, ContactRules::kCollectDelay, 2 * kFrame);
    EXPECT_EQ(player->orbitorList.size(), 2u);
    Engine::RunSeconds(1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(sounds.Played().size(), 1u);  // no lose sound: the attempt goes on
}

// One way to lose at a single touch: how many satellites to make, the index of the one touched,
// and whether the obstacle is of the kind that kills through any satellite. Index 0 is the
// player's own satellite.
struct LethalCase {
    const char* name;
    int satellites;
    int touched;
    bool deadly;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as LethalCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LethalCase& c, std::ostream* os) { *os << c.name; }

class LethalContact : public Contacts, public ::testing::WithParamInterface<LethalCase> {};

TEST_P(LethalContact, EndsTheAttemptWithDeathEffectVibrationAndLossSounds) {
    const LethalCase c = GetParam();
    play_test::SoundRig sounds;
    sounds.Event(EventName::OnHit, "hit");
    sounds.Event(EventName::OnLose, "lose");
    MakePlayer(c.satellites);
    death.Make(false);
    Count();
    // The two detectors are different types, so one branch is cast to the common base to give the
    // conditional a single type. Only the chosen detector is created, so the other cannot add a
    // contact of its own.
    engine::Component* rock =
        c.deadly ? static_cast<engine::Component*>(Obstacle<CollisionFullDetection>()) : Obstacle<CollisionDetection>();
    GoLive();
    Touch(*rock, c.touched);
    Step();
    EXPECT_TRUE(player->isFinished);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(death.later.size(), 1u);
    EXPECT_EQ(CountOf(HapticPattern::Failure), 1);
    EXPECT_TRUE(oneKill->plays.empty());
    // The whole list of sounds and the switched-off satellites are read only after a further
    // second, since they need not be complete right after the step. The same second shows that the
    // loss is not reported again.
    Engine::RunSeconds(1);
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"hit", "lose"}));
    for (Orbitor* s : scene.sats) EXPECT_FALSE(s->gameObject().ActiveSelf());  // killed, not destroyed
    EXPECT_EQ(losses, 1);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits. Two cases use an ordinary obstacle and lose through the satellite touched; the third
// touches satellite 2 of three, which only the deadly obstacle turns into a loss.
INSTANTIATE_TEST_SUITE_P(Cases, LethalContact,
                         ::testing::Values(LethalCase{"OwnSatelliteOfThree", 3, 0, false},
                                           LethalCase{"LastSatellite", 1, 0, false},
                                           LethalCase{"DeadlyObstacleAnySatellite", 3, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, OtherTagsAndContactsWithoutALiveAttemptDoNothing) {
    MakePlayer(2);
    Count();
    auto* rock = Obstacle<CollisionDetection>();
    auto* wall = Obstacle<CollisionFullDetection>();
    // Between attempts (the safe start left isFinished set).
    Touch(*rock, 1);
    Step();
    // Both obstacles go back to their parking place before the attempt goes live, so that no
    // satellite is still overlapped at that moment.
    MoveOnto(*rock, {50, 50, 0});
    Touch(*wall, 0);
    Step();
    MoveOnto(*wall, {50, 50, 0});
    Step();
    // Live, but touched by the centre.
    GoLive();
    // The trigger on the centre is tagged "Center", and the detectors react only to "Player". Both
    // obstacles are put there, so the rule is checked for each kind.
    MoveOnto(*rock, scene.centre->Position());
    MoveOnto(*wall, scene.centre->Position());
    Step();
    Engine::RunSeconds(0.3f);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(player->isFinished);
    EXPECT_EQ(player->orbitCount, 2);
    EXPECT_TRUE(haptics->Played().empty());
    for (Orbitor* s : scene.sats) EXPECT_TRUE(s->gameObject().ActiveSelf());
}

TEST_F(Contacts, SafeStartCanBeSwitchedOff) {
    MakePlayer(1);
    player->isFinished = false;
    engine::Object* o = engine::Object::Create("Obstacle");
    // The object stays inactive until both switches are cleared. The safe start acts when a
    // detector wakes, so on an active object it would have finished the attempt before
    // MakeSafeStart could be changed.
    o->SetActive(false);
    o->AddComponent<CollisionDetection>()->MakeSafeStart = false;
    o->AddComponent<CollisionFullDetection>()->MakeSafeStart = false;
    o->SetActive(true);
    EXPECT_FALSE(player->isFinished);
    // Switching the safe start off must not skip the search for the player, which later contacts
    // depend on.
    EXPECT_EQ(o->GetComponent<CollisionDetection>()->playerController.Get(), player);
}

// Without a player the detectors report the scene error and ignore every contact.
TEST_F(Contacts, NoPlayerInTheSceneIsReportedAndContactsAreIgnored) {
    std::vector<std::string> errors;
    // The sink writes to a local vector by reference, so the previous one is put back as soon as
    // the detector has been made and before the vector goes out of scope.
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    auto* rock = Obstacle<CollisionDetection>();
    engine::Log::SetSink(previous);
    EXPECT_FALSE(rock->playerController);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no PlayerController"), std::string::npos);
    // The stray waits exactly where Obstacle parks the detector, with the tag that normally
    // counts, so a real overlap takes place. Gravity is off, or the stray could fall away from it.
    engine::Object* stray = engine::Object::Create("Stray");
    stray->SetTag("Player");
    stray->transform().SetPosition({50, 50});
    stray->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    stray->AddComponent<engine::CircleCollider2D>(0.5f)->SetIsTrigger(true);
    Step();
    EXPECT_TRUE(haptics->Played().empty());
}

// The satellite-count window: the loss only shows in orbitCount at the next collection.
struct WindowCase {
    const char* name;
    // Zero puts both obstacles in place before any frame has run, so the two contacts fall into
    // the same step.
    float gap;  // seconds between the two contacts
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class TwoQuickLosses : public Contacts, public ::testing::WithParamInterface<WindowCase> {};

// With two satellites the first contact takes one, but orbitCount still says 2 when the second
// arrives. Judged by that number alone the second loss would look affordable, so the rules have to
// know about the pending one. At the end orbitCount is 1, not 0, because the second contact ended
// the attempt instead of taking a satellite.
TEST_P(TwoQuickLosses, TheSecondOfTwoLastSatellitesCostsTheAttempt) {
    MakePlayer(2, {0.25f, 0.75f});
    // Touching the player's own satellite is lethal in itself. With the mark left on, the first
    // contact would already end the attempt and the window would not be tested.
    scene.sats[0]->isMine = false;  // two ordinary satellites, no own one
    Count();
    auto* a = Obstacle<CollisionDetection>();
    auto* b = Obstacle<CollisionDetection>();
    GoLive();
    Touch(*a, 0);
    if (GetParam().gap > 0) {
        // The gap is counted from the moment the first loss shows, not from the moment the
        // obstacle was moved.
        ASSERT_TRUE(Engine::RunUntil([&] { return !oneKill->plays.empty(); }, 0.1f));
        Engine::RunSeconds(GetParam().gap);
    }
    Touch(*b, 1);
    // The limit is kept short on purpose: the gap and this wait together have to end before
    // ContactRules::kCollectDelay, or orbitCount would already have dropped below 2.
    Engine::RunUntil([&] { return player->isFinished; }, 0.03f);
    EXPECT_EQ(player->orbitCount, 2);  // not collected yet
    EXPECT_TRUE(player->isFinished);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(oneKill->plays.size(), 1u);  // only the first was lost as a satellite
    Engine::RunSeconds(0.5f);
    EXPECT_EQ(player->orbitCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, TwoQuickLosses,
                         ::testing::Values(WindowCase{"SameStep", 0}, WindowCase{"ThirtyMsApart", 0.03f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two detectors get the same satellite in one step, yet the cost is that of one contact: one
// effect, one vibration, and orbitCount goes from 3 to 2, not to 1.
TEST_F(Contacts, ASatelliteTouchingTwoObstaclesAtOnceIsLostOnce) {
    MakePlayer(3);
    Count();
    auto* a = Obstacle<CollisionDetection>();
    auto* b = Obstacle<CollisionDetection>();
    GoLive();
    Touch(*a, 1);
    Touch(*b, 1);
    Step();
    EXPECT_EQ(oneKill->plays.size(), 1u);
    EXPECT_EQ(CountOf(HapticPattern::Failure), 1);
    EXPECT_FALSE(player->isFinished);
    Engine::RunSeconds(0.3f);
    EXPECT_EQ(player->orbitCount, 2);
}

// ---------------------------------------------------------------- only the first ending counts

TEST_F(Contacts, TwoLethalContactsInOneStepEndTheAttemptOnce) {
    MakePlayer(3);
    death.Make(false);
    Count();
    // Each contact would end the attempt by itself: the deadly obstacle through any satellite, the
    // ordinary one through the player's own at index 0. Whichever is handled second has to find
    // the attempt finished.
    auto* a = Obstacle<CollisionFullDetection>();
    auto* b = Obstacle<CollisionDetection>();
    GoLive();
    Touch(*a, 1);
    Touch(*b, 0);
    Step();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(death.later.size(), 1u);
    EXPECT_EQ(CountOf(HapticPattern::Failure), 1);
}

// ---------------------------------------------------------------- the target zone

class TargetZone : public Contacts {
protected:
    // Built inactive so that the collider, the position and DeathEffectEnabled are in place before
    // the zone wakes. A zone switched on first could meet the centre with the wrong setting.
    TargetZoneDetection* Zone(Vec2 at, bool deathEffect = false) {
        engine::Object* o = engine::Object::Create("TargetZone");
        o->SetActive(false);
        o->transform().SetPosition({at.x, at.y});
        o->AddComponent<engine::CircleCollider2D>(1.5f)->SetIsTrigger(true);
        auto* zone = o->AddComponent<TargetZoneDetection>();
        zone->DeathEffectEnabled = deathEffect;
        o->SetActive(true);
        return zone;
    }
};

TEST_F(TargetZone, TheCentreArrivingWinsOnce) {
    play_test::SoundRig sounds;
    sounds.Event(EventName::OnWin, "win");
    MakePlayer(2);
    death.Make(false);
    Count();
    // The level's own arrival animations, made by the scene.
    float idle = 0, winAnim = 0;
    // The zone finds these tweens by their ids, so the strings have to match. The idle one lasts
    // 10 seconds and is only about a tenth done on arrival, so a value of 1 proves it was
    // completed. The win tween keeps auto-kill off, or it would be gone after its 0.5 seconds and
    // could not be played again.
    engine::Tween::Float(0, 1, 10, [&](float v) { idle = v; }).SetId("IdleTarget");
    engine::Tween::Float(0, 1, 0.5f, [&](float v) { winAnim = v; }).SetId("WinTargetZone").SetAutoKill(false);
    TargetZoneDetection* zone = Zone({0, 30});
    EXPECT_EQ(Gaming::targetZone.Get(), zone);
    EXPECT_EQ(TargetZoneDetection::Instance.Get(), zone);
    EXPECT_EQ(zone->playerController.Get(), player);
    GoLive();
    // The win tween has to stand at 1 before the arrival; only then does a value below 1
    // afterwards show a restart.
    Engine::RunSeconds(1);  // the win tween has run out
    ASSERT_FLOAT_EQ(winAnim, 1);

    MoveOnto(*zone, scene.centre->Position());
    Step();
    EXPECT_TRUE(zone->IsReached);
    EXPECT_TRUE(player->isFinished);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_FLOAT_EQ(idle, 1);  // completed
    EXPECT_LT(winAnim, 1);     // played again from the start
    EXPECT_EQ(CountOf(HapticPattern::Success), 1);
    EXPECT_TRUE(death.later.empty());  // not enabled
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"win"});
    Engine::RunSeconds(1);
    for (Orbitor* s : scene.sats) EXPECT_FALSE(s->gameObject().ActiveSelf());
    // Staying inside, and the attempt flag cleared by hand, win no second time.
    player->isFinished = false;
    // The centre has not left the zone and the attempt counts as live again, so neither of these
    // is what holds back a second win; the zone has to remember that it was reached.
    Step(4);
    EXPECT_EQ(wins, 1);
}

class TargetZoneDeathEffect : public TargetZone, public ::testing::WithParamInterface<bool> {};

// The zone is won with either setting and only the effect depends on the switch. The record is
// made without a delay, so its entry is there right after the step.
TEST_P(TargetZoneDeathEffect, PlaysOnArrivalOnlyWhenEnabled) {
    const bool enabled = GetParam();
    MakePlayer(1);
    death.Make(false);
    TargetZoneDetection* zone = Zone({0, 30}, enabled);
    GoLive();
    MoveOnto(*zone, scene.centre->Position());
    Step();
    EXPECT_TRUE(zone->IsReached);
    EXPECT_EQ(death.later.size(), enabled ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Switch, TargetZoneDeathEffect, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Enabled" : "Disabled"; });

TEST_F(TargetZone, ACentreAlreadyInsideWinsOnTheFirstLiveStep) {
    MakePlayer(1);
    Count();
    // Set before the zone exists: the zone is made on top of the centre and could otherwise win
    // during the ten frames in which nothing may happen.
    player->isFinished = true;
    TargetZoneDetection* zone = Zone({0, 0});
    Step(10);
    EXPECT_EQ(wins, 0);
    GoLive();
    // The centre does not enter again when the attempt goes live, so the zone has to act on an
    // overlap that is already there. The next physics step is at most one fixed step away, and the
    // extra frame covers the rounding to whole frames.
    Engine::RunSeconds(engine::Time::kFixedDeltaTime + kFrame);
    EXPECT_TRUE(zone->IsReached);
    EXPECT_EQ(wins, 1);
}

TEST_F(TargetZone, NoWinAfterALossAndNoLossAfterAWin) {
    MakePlayer(3);
    Count();
    auto* wall = Obstacle<CollisionFullDetection>();
    TargetZoneDetection* zone = Zone({0, 30});
    GoLive();
    // Loss first, then the centre arrives.
    Touch(*wall, 1);
    // The loss finishes the attempt, so the zone must ignore the centre altogether: IsReached
    // stays false as well as the win count staying at zero.
    Step();
    MoveOnto(*zone, scene.centre->Position());
    Step();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(zone->IsReached);
}

TEST_F(TargetZone, ContactsAfterTheWinDoNothing) {
    MakePlayer(3);
    Count();
    auto* wall = Obstacle<CollisionFullDetection>();
    auto* rock = Obstacle<CollisionDetection>();
    TargetZoneDetection* zone = Zone({0, 30});
    GoLive();
    MoveOnto(*zone, scene.centre->Position());
    // The deadly obstacle and the arrival compete within one step, and the test leaves open which
    // of them ends the attempt: only the sum has to be 1. The ordinary obstacle on satellite 2
    // would normally take just that satellite, so the empty effect list shows that its contact
    // came to nothing.
    Touch(*wall, 1);  // same step as the arrival
    Touch(*rock, 2);
    Step();
    EXPECT_EQ(wins + losses, 1);
    Engine::RunSeconds(0.5f);
    EXPECT_EQ(wins + losses, 1);
    EXPECT_TRUE(oneKill->plays.empty());
}

// ---------------------------------------------------------------- death effect

TEST_F(Contacts, DeathEffectWithoutDelayRunsAtOnce) {
    death.Make(false);
    EXPECT_EQ(Gaming::deathEffect.Get(), death.effect);
    death.effect->OnDeath();
    // Without a delay there is only one part: onDeath runs inside the call itself, and
    // onDeathImmediately is left out.
    EXPECT_EQ(death.later.size(), 1u);
    EXPECT_TRUE(death.immediate.empty());
}

TEST_F(Contacts, DelayedDeathEffectRunsItsSecondPartInRealTimeEvenWhenPaused) {
    death.Make(true, 1);
    // A zero scale stops scaled time, so a second part that waited on the game clock would never
    // run. Now reads unscaled time, which makes the one-second distance measurable here.
    engine::Time::SetTimeScale(0);
    const float t0 = Now();
    death.effect->OnDeath();
    ASSERT_EQ(death.immediate.size(), 1u);
    EXPECT_FLOAT_EQ(death.immediate[0], t0);
    EXPECT_TRUE(death.later.empty());
    Engine::RunSeconds(1.5f);
    engine::Time::SetTimeScale(1);
    ASSERT_EQ(death.later.size(), 1u);
    EXPECT_NEAR(death.later[0] - t0, 1, kFrame + 1e-4f);
}

TEST_F(Contacts, DelayedDeathEffectOfAnUnloadedSceneStaysQuiet) {
    death.Make(true, 0.5f);
    death.effect->OnDeath();
    // The object goes while its second part is still pending, half a second ahead. Running a full
    // second passes that moment, so an entry in later would mean the delay had outlived its owner.
    engine::Object::Destroy(&death.effect->gameObject());
    Engine::RunSeconds(1);
    EXPECT_EQ(death.immediate.size(), 1u);
    EXPECT_TRUE(death.later.empty());
}

// ---------------------------------------------------------------- obstacle alert

class Alert : public play_test::ContactTest {
protected:
    void SetUp() override {
        ContactTest::SetUp();
        engine::Object* o = engine::Object::Create("Alert");
        o->AddComponent<engine::CircleCollider2D>(2.0f)->SetIsTrigger(true);
        // The rocks have colliders but no body, so the alert brings the one body of the pair.
        // Kinematic keeps gravity from pulling it away from the origin.
        o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        alert = o->AddComponent<ObstacleAlert>();
    }
    // With a radius of 0.5 against the alert's 2, a rock overlaps while its centre is within 2.5
    // of the origin: {1, 0} is inside, {50, 0} is outside.
    engine::Object* Rock(const char* tag, Vec2 at) {
        engine::Object* o = engine::Object::Create("Rock");
        o->SetTag(tag);
        o->transform().SetPosition({at.x, at.y});
        o->AddComponent<engine::CircleCollider2D>(0.5f);
        return o;
    }
    ObstacleAlert* alert = nullptr;
};

// Alert does not derive from Contacts, so CountOf is out of reach here.
int LightTaps(const engine::FakeHaptics& h) {
    int n = 0;
    for (HapticPattern p : h.Played()) n += p == HapticPattern::LightImpact;
    return n;
}

TEST_F(Alert, AnObstacleComingInTapsTwiceAPointOneSecondApart) {
    Rock("Obstacles", {0, 0});
    ASSERT_TRUE(Engine::RunUntil([&] { return alert->isAlerted; }, 0.1f));
    EXPECT_EQ(LightTaps(*haptics), 1);
    // The second tap is bracketed: still missing two frames before 0.1 seconds, present one frame
    // after it.
    Engine::RunSeconds(0.1f - 2 * kFrame);  // delays are counted in whole frames
    EXPECT_EQ(LightTaps(*haptics), 1);
    Engine::RunSeconds(3 * kFrame);
    EXPECT_EQ(LightTaps(*haptics), 2);
}

TEST_F(Alert, ObstacleSwitchedOffWithinTheDelayGetsOneTap) {
    engine::Object* rock = Rock("Obstacles", {0, 0});
    Step();
    // Switched off after the first tap and before the second is due. The 0.3 seconds go well past
    // the 0.1 second delay, so a late tap would be counted.
    rock->SetActive(false);
    Engine::RunSeconds(0.3f);
    EXPECT_EQ(LightTaps(*haptics), 1);
}

TEST_F(Alert, NoFurtherTapUntilSomethingLeavesAndOtherTagsNeverTap) {
    Rock("Untagged", {0, 0.5f});
    Rock("Obstacles", {0, 0});
    engine::Object* second = Rock("Obstacles", {50, 0});
    Step();
    Engine::RunSeconds(0.2f);
    EXPECT_EQ(LightTaps(*haptics), 2);
    second->transform().SetPosition({1, 0});  // comes in while alerted
    Engine::RunSeconds(0.2f);
    EXPECT_EQ(LightTaps(*haptics), 2);
    second->transform().SetPosition({50, 0});  // leaves: the alert is re-armed
    Step();
    // The first rock has been inside all along, so the alert does not wait for its circle to be
    // empty: one obstacle leaving is enough. The next entry then brings a new pair of taps, 2 + 2
    // = 4.
    EXPECT_FALSE(alert->isAlerted);
    second->transform().SetPosition({1, 0});
    Engine::RunSeconds(0.2f);
    EXPECT_EQ(LightTaps(*haptics), 4);
}

}  // namespace
