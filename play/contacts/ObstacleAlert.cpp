/*
 * Turns an obstacle's entry into two taps, with isAlerted as the latch between the enter and exit
 * callbacks.
 */
#include "play/contacts/ObstacleAlert.h"

#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace ProjectNembra {

void ObstacleAlert::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& obstacle = other.gameObject();
    if (isAlerted || !obstacle.CompareTag("Obstacles") || !obstacle.ActiveInHierarchy()) return;
    engine::Haptics::LightImpact();
    // The second tap looks the obstacle up again through a handle, since it may be destroyed or
    // switched off within the 0.1 s.
    engine::Handle<engine::Object> watched(&obstacle);
    engine::Tween::DelayedCall(0.1f, [watched] {
        engine::Object* o = watched.Get();
        if (o && o->ActiveInHierarchy()) engine::Haptics::LightImpact();
    });
    isAlerted = true;
}

void ObstacleAlert::OnTriggerExit2D(engine::Collider2D& /*other*/) { isAlerted = false; }

}  // namespace ProjectNembra
