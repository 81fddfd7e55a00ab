#pragma once
// The obstacles-ahead signal: raised by the player's forward probe when something lies in
// its way, cleared when the way is free. Only changes reach the listener; repeated raises
// or clears send nothing. The state is static and survives level loads.
#include "engine/scene/Event.h"

namespace ProjectNembra {

class ForwardObstacles {
public:
    // The state last sent to the listener.
    static bool AlreadyRised;
    static engine::Event<bool> Listener;

    static void Rise();
    static void Clear();
};

}  // namespace ProjectNembra
