/*
 * Plays one level with the automatic pilot and prints a trace of the attempt to standard output.
 * After booting the level and tapping PLAY, it steps the engine and then the pilot once per pass
 * until the pilot reports a finish or the passes run out. A status line appears about once a
 * second, with a longer dump when a satellite is lost and a line per frame in one time window. The
 * DISABLED_ prefix keeps it out of normal runs, so it must be asked for explicitly.
 */
#include <cstdio>
#include "../scenes/SceneFixture.h"
#include "core/Database.h"
#include "core/Gaming.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "play/PlayerController.h"
#include "engine/Object.h"
#include "play/Orbitor.h"
#include "engine/physics/Collider2D.h"
#include "play/CollisionDetection.h"
#include "play/CollisionFullDetection.h"
#include "play/pilot/Pilot.h"
#include "play/pilot/PilotEyes.h"
#include "play/pilot/PilotRun.h"
#include "play/scenes/MainSceneBuilder.h"
using namespace ProjectNembra;
class PilotTraceTmp : public SceneTest {};
TEST_F(PilotTraceTmp, DISABLED_Trace) {
    // PL picks the level; when it is unset, level 1 is played.
    int level = std::getenv("PL") ? std::atoi(std::getenv("PL")) : 1;
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    ASSERT_TRUE(PilotRun::Boot(level));
    Pilot pilot;
    engine::Vec2 at;
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return PilotRun::FindButton("PLAY", at); }, 10));
    PilotRun::Tap(at);
    float next = 0;
    // At most 14400 passes, so an attempt that never finishes still ends and prints "timeout".
    for (int f = 0; f < 60 * 240 && !pilot.stats().finished; ++f) {
        engine::Engine::Step();
        pilot.Step();
        float t = engine::Time::UnscaledTime();
        // 99 means no live reading yet, so the first live count is not taken for a loss. Being
        // static, the count survives from pass to pass.
        static size_t lastSats = 99;
        {
            PilotView v = PilotEyes::Look();
            // A drop from 3 to 2 prints one dump, because lastSats then becomes 2 below.
            if (v.live && v.satellites.size() < lastSats && lastSats != 99) {
                PlayerController* p = Gaming::playerController.Get();
                auto c = p->transform().Position().xy();
                std::printf("  orbitCount %d list %zu\n", p->orbitCount, p->orbitorList.size());
                for (auto& h : p->orbitorList) if (h.Get()) std::printf("   sat mine %d active %d pending %d pos (%.1f,%.1f) pulling %d\n", h->isMine, h->gameObject().ActiveInHierarchy(), h->gameObject().IsPendingDestroy(), h->transform().Position().x, h->transform().Position().y, h->isPulling); else std::printf("   sat gone\n");
                for (auto* col : engine::Object::FindObjectsOfType<engine::Collider2D>()) {
                    auto q = col->ClosestPoint(c);
                    // Measured to the collider's closest point, so a long wall is listed when its
                    // edge is near even if its middle is far away.
                    if (engine::Vec2::Distance(q, c) < 8)
                        std::printf("  near %s tag %s at (%.1f,%.1f) det %d full %d trig %d\n", col->gameObject().Name().c_str(), col->gameObject().Tag().c_str(), q.x, q.y,
                                    col->gameObject().GetComponent<CollisionDetection>() != nullptr, col->gameObject().GetComponent<CollisionFullDetection>() != nullptr, col->IsTrigger());
                }
            }
            if (v.live) lastSats = v.satellites.size();
        }
        if (t > 20 && t < 29) {
            PlayerController* p = Gaming::playerController.Get();
            auto c = p->transform().Position();
            std::printf("   %.2f", t);
            for (auto& h : p->orbitorList) if (h.Get()) { auto q = h->transform().Position(); auto l = h->transform().LocalPosition(); std::printf(" [m%d d %.1f l(%.1f,%.1f) pull %d idle %d]", h->isMine, (q-c).xy().Length(), l.x, l.y, h->isPulling, h->isIdle); }
            std::printf("\n");
        }
        // Starting from 0, the first pass prints at once.
        if (t >= next) {
            next = t + 1;
            PlayerController* p = Gaming::playerController.Get();
            PilotView v = PilotEyes::Look();
            std::printf("t %.1f pos (%.1f, %.1f) live %d held %d sats %zu obst %zu target (%.0f,%.0f) centre (%.0f,%.0f) marks %d\n", t,
                        p ? p->transform().Position().x : 0.f, p ? p->transform().Position().y : 0.f, v.live, pilot.Holding(),
                        v.satellites.size(), v.obstacles.size(), pilot.Target().x, pilot.Target().y, v.centre.x, v.centre.y, pilot.stats().marks);
        }
    }
    std::printf("%s\n", pilot.stats().won ? "won" : pilot.stats().lost ? "lost" : "timeout");
    for (auto& e : errors) std::printf("E %s\n", e.c_str());
}
