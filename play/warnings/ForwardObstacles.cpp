/*
 * Turns repeated raises and clears into single change events.
 */
#include "play/warnings/ForwardObstacles.h"

namespace ProjectNembra {

bool ForwardObstacles::AlreadyRised = false;
engine::Event<bool> ForwardObstacles::Listener;

void ForwardObstacles::Rise() {
    if (AlreadyRised) return;
    // Set before the event, so a listener calling Rise again sends nothing.
    AlreadyRised = true;
    Listener(true);
}

void ForwardObstacles::Clear() {
    if (!AlreadyRised) return;
    AlreadyRised = false;
    Listener(false);
}

}  // namespace ProjectNembra
