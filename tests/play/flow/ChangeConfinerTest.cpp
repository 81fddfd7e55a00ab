// The confiner switch: the camera's area moves from `from` to `to` when the centre enters
// the zone during an attempt, eased over 3 s, and comes back at once on a retry.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "engine/camera/Confiner.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "play/flow/ChangeConfiner.h"
#include "play/player/PlayerController.h"

using ProjectNembra::ChangeConfiner;
using ProjectNembra::PlayerController;

namespace {

struct Area {
    engine::Vec2 min, max;
};

// The box around a confiner's shape.
Area BoundsOf(const engine::Confiner& c) {
    const std::vector<engine::Vec2>& s = c.BoundingShape();
    if (s.empty()) return {};
    Area a{s[0], s[0]};
    for (engine::Vec2 p : s) {
        a.min = {std::min(a.min.x, p.x), std::min(a.min.y, p.y)};
        a.max = {std::max(a.max.x, p.x), std::max(a.max.y, p.y)};
    }
    return a;
}

// Area A spans x -20..20, area B x 40..80 (both 40 high); the zone stands at x 30.
class ConfinerSwitchTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Physics2D::Reset();
        old_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(old_);
        PlayTest::TearDown();
        engine::Physics2D::Reset();
    }

    // The player with its centre's trigger, and a satellite's trigger tagged "Player".
    void MakePlayer() {
        engine::Object* p = engine::Object::Create("Player");
        player = p->AddComponent<PlayerController>();
        centre = engine::Object::Create("Center", p->transform());
        centre->SetTag("Center");
        centre->AddComponent<engine::CircleCollider2D>(1.0f)->SetIsTrigger(true);
        satellite = engine::Object::Create("Satellite", p->transform());
        satellite->SetTag("Player");
        satellite->transform().SetPosition({0, 10, 0});
        satellite->AddComponent<engine::CircleCollider2D>(1.0f)->SetIsTrigger(true);
    }
    static engine::Collider2D* MakeArea(const char* name, engine::Vec2 at) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider2D>(engine::Vec2{40, 40});
        box->SetEnabled(false);  // only the camera reads the areas
        return box;
    }
    // The camera, the two areas and the zone; the zone is wired before it wakes.
    void MakeLevel(bool withConfiner = true, bool withAreas = true) {
        engine::Object* cam = engine::Object::Create("VCam");
        if (withConfiner) confiner = cam->AddComponent<engine::Confiner>();
        if (withAreas) {
            areaA = MakeArea("AreaA", {0, 0});
            areaB = MakeArea("AreaB", {60, 0});
        }
        engine::Object* z = engine::Object::Create("Zone");
        z->SetActive(false);
        z->transform().SetPosition({30, 0, 0});
        z->AddComponent<engine::BoxCollider2D>(engine::Vec2{4, 40})->SetIsTrigger(true);
        zone = z->AddComponent<ChangeConfiner>();
        zone->cameraConfiner = confiner;
        zone->from = areaA;
        zone->to = areaB;
        z->SetActive(true);
        Step();
    }
    void MakeAll() {
        MakePlayer();
        MakeLevel();
        player->isFinished = false;  // the attempt is live
    }

    static void Step(int frames = 3) { engine::Engine::RunFrames(frames); }
    static void Run(float seconds) { engine::Engine::RunSeconds(seconds); }
    static void MoveTo(engine::Object* o, float x) { o->transform().SetPosition({x, 0, 0}); }
    // Moves the centre into the zone and steps until the switch fires (or 0.5 s passed).
    bool EnterZone() {
        MoveTo(centre, 30);
        return engine::Engine::RunUntil([this] { return zone->isChanged; }, 0.5f);
    }
    void ExpectAt(const char* which, float minX) const {
        ASSERT_TRUE(confiner->HasShape()) << which;
        EXPECT_NEAR(BoundsOf(*confiner).min.x, minX, 1e-3f) << which;
    }
    void ExpectSettled(float damping) const {
        EXPECT_TRUE(confiner->ConfineScreenEdges());
        EXPECT_FLOAT_EQ(confiner->Damping(), damping);
    }

    PlayerController* player = nullptr;
    engine::Object* centre = nullptr;
    engine::Object* satellite = nullptr;
    engine::Confiner* confiner = nullptr;
    engine::Collider2D* areaA = nullptr;
    engine::Collider2D* areaB = nullptr;
    ChangeConfiner* zone = nullptr;
    std::vector<std::string> errors;

private:
    engine::Log::Sink old_;
};

TEST_F(ConfinerSwitchTest, WakesHoldingTheCameraInTheStartArea) {
    MakeAll();
    EXPECT_EQ(zone->playerController.Get(), player);
    ExpectAt("from", -20);
    EXPECT_NEAR(BoundsOf(*confiner).max.x, 20, 1e-3f);
    ExpectSettled(0);
    EXPECT_FALSE(zone->isChanged);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ConfinerSwitchTest, TheCentreEnteringDuringAnAttemptEasesToTheNextArea) {
    MakeAll();
    ASSERT_TRUE(EnterZone());
    // At once: loose, only the camera's centre kept in, still the old area.
    EXPECT_FLOAT_EQ(confiner->Damping(), 2);
    EXPECT_FALSE(confiner->ConfineScreenEdges());
    ExpectAt("just after entering", -20);

    Run(0.9f);
    ExpectAt("at 0.9 s", -20);
    Run(0.2f);
    ExpectAt("at 1.1 s", 40);
    EXPECT_NEAR(BoundsOf(*confiner).max.x, 80, 1e-3f);
    EXPECT_FALSE(confiner->ConfineScreenEdges());
    EXPECT_FLOAT_EQ(confiner->Damping(), 2);

    Run(1.8f);  // 2.9 s
    EXPECT_FALSE(confiner->ConfineScreenEdges());
    Run(0.2f);  // 3.1 s
    ExpectSettled(1);
    ExpectAt("settled", 40);
}

struct NoSwitch {
    const char* name;
    bool attemptLive;
    bool bySatellite;  // a satellite's trigger enters instead of the centre
};

void PrintTo(const NoSwitch& c, std::ostream* os) { *os << c.name; }

class ConfinerSwitchIgnores : public ConfinerSwitchTest, public ::testing::WithParamInterface<NoSwitch> {};

TEST_P(ConfinerSwitchIgnores, AnythingButTheCentreOfALiveAttempt) {
    MakeAll();
    player->isFinished = !GetParam().attemptLive;
    if (GetParam().bySatellite) {
        satellite->transform().SetPosition({30, 5, 0});
    } else {
        MoveTo(centre, 30);
    }
    Run(3.5f);
    EXPECT_FALSE(zone->isChanged);
    ExpectAt("unchanged", -20);
    ExpectSettled(0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfinerSwitchIgnores,
                         ::testing::Values(NoSwitch{"CentreBeforeTheAttemptIsLive", false, false},
                                           NoSwitch{"SatelliteDuringTheAttempt", true, true},
                                           NoSwitch{"SatelliteBetweenAttempts", false, true}),
                         [](const ::testing::TestParamInfo<NoSwitch>& i) { return std::string(i.param.name); });

TEST_F(ConfinerSwitchTest, ASecondEntryInTheSameAttemptChangesNothing) {
    MakeAll();
    ASSERT_TRUE(EnterZone());
    Run(3.5f);
    MoveTo(centre, 60);
    Step();
    EnterZone();
    Step();
    ExpectSettled(1);  // a new switch would have loosened it again
    ExpectAt("to", 40);
}

TEST_F(ConfinerSwitchTest, ARetryRestoresTheStartAreaAtOnceAndRearms) {
    MakeAll();
    ASSERT_TRUE(EnterZone());
    Run(3.5f);
    MoveTo(centre, 0);
    Step();
    player->OnRetry();
    EXPECT_FALSE(zone->isChanged);
    ExpectAt("from", -20);
    ExpectSettled(0);

    ASSERT_TRUE(EnterZone());
    Run(1.2f);
    ExpectAt("to again", 40);
}

// A retry while the switch is still easing: the pending steps must not put `to` back.
TEST_F(ConfinerSwitchTest, ARetryDuringTheSwitchCancelsItsPendingSteps) {
    MakeAll();
    ASSERT_TRUE(EnterZone());
    Run(0.5f);
    MoveTo(centre, 0);
    Step();
    player->OnRetry();
    Run(3.5f);
    ExpectAt("from", -20);
    ExpectSettled(0);
}

TEST_F(ConfinerSwitchTest, TheConfinerGoingAwayMidSwitchIsLeftAlone) {
    MakeAll();
    ASSERT_TRUE(EnterZone());
    engine::Object::Destroy(&confiner->gameObject());
    engine::Object::Destroy(&areaB->gameObject());
    Run(3.5f);  // the pending steps must not touch the freed confiner or area
    EXPECT_FALSE(zone->cameraConfiner);
}

TEST_F(ConfinerSwitchTest, WithoutAConfinerTheZoneSwitchesNothing) {
    MakePlayer();
    MakeLevel(false);
    player->isFinished = false;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("no camera confiner"), std::string::npos) << errors[0];
    EXPECT_TRUE(EnterZone());  // the attempt's switch is spent, nothing else happens
    Run(3.5f);
    player->OnRetry();
}

TEST_F(ConfinerSwitchTest, WithoutAreasTheConfinerKeepsItsShape) {
    MakePlayer();
    engine::Object* cam = engine::Object::Create("VCam");
    confiner = cam->AddComponent<engine::Confiner>();
    confiner->SetBoundingBox({-5, -5}, {5, 5});
    MakeLevel(false, false);
    zone->cameraConfiner = confiner;  // wired late: the zone woke without one
    player->isFinished = false;
    ASSERT_TRUE(EnterZone());
    Run(3.5f);
    EXPECT_NEAR(BoundsOf(*confiner).min.x, -5, 1e-3f);
    ExpectSettled(1);
}

TEST_F(ConfinerSwitchTest, WithoutAPlayerTheZoneNeverFires) {
    MakeLevel();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("no PlayerController"), std::string::npos) << errors.back();
    engine::Object* c = engine::Object::Create("Center");
    c->SetTag("Center");
    c->AddComponent<engine::CircleCollider2D>(1.0f)->SetIsTrigger(true);
    MoveTo(c, 30);
    Run(1.5f);
    EXPECT_FALSE(zone->isChanged);
    ExpectAt("from", -20);
}

}  // namespace
