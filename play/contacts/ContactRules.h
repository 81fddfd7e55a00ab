#pragma once
// What a lethal or costly contact does, the same wherever it happens (ordinary and deadly
// obstacles, lava, bombs, black holes).
//
// An attempt ends once: the caller tests PlayerController::isFinished first, and
// LoseAttempt sets it before anything else, so later contacts in the same physics step,
// explosions and arrivals find it set and do nothing.
#include "engine/platform/Math.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class Orbitor;
class PlayerController;

class ContactRules {
public:
    // Seconds between a satellite's loss and the player collecting its satellites again.
    static constexpr float kCollectDelay = 0.1f;

    // The death effect (when registered) and the failure vibration.
    static void Shake();
    // isFinished, Shake, then the player's loss.
    static void LoseAttempt(PlayerController& player);

    // A satellite that has not been lost: it exists and is not on its way out.
    static bool IsLive(const Orbitor* satellite);
    // Satellites of the player's last collection that are still live. Lower than
    // orbitCount while a loss waits for the next collection.
    static int LiveSatellites(const PlayerController& player);
    // Whether a contact of `touched` ends the attempt rather than costing the satellite:
    // the player's own satellite, or fewer than two satellites left. The count is the
    // lower of orbitCount and the live satellites, so two losses within the collection
    // delay cannot leave a running attempt with no satellite.
    static bool CostsTheAttempt(const PlayerController& player, const Orbitor& touched);

    // The loss of one satellite, the attempt going on: failure vibration, the hit sound
    // (sound on and both the hit and the lose sounds registered), its pull dot removed,
    // the one-kill effect at `where` in `colour`, its orbit object destroyed, and the
    // player collecting its satellites again kCollectDelay later.
    static void LoseSatellite(PlayerController& player, engine::Object& orbit, engine::Color colour,
                              engine::Vec2 where);
};

}  // namespace ProjectNembra
