#pragma once
// Signals of the obstacle warnings that other parts listen to. `Danger` is armed by its
// listener (IsActive := true) and raised once by the first satellite in danger after that:
// Rise notes the satellite, counts, fires Event and disarms. `Warning` is kept for
// listeners of the same shape; nothing in the game raises it.
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class Orbitor;

class ObstacleDetection {
public:
    static inline bool IsActive = true;

    class Danger {
    public:
        static inline bool IsActive = false;
        static inline int RiseCount = 0;
        static inline engine::Handle<Orbitor> RisedOrbit;
        static inline engine::Event<> Event;
        static void Rise(Orbitor* orbitor);
    };

    class Warning {
    public:
        static inline bool IsActive = false;
        static inline int RiseCount = 0;
        static inline engine::Event<> Event;
        static void Rise();
    };

    // Back to the state at start (between tests).
    static void Reset();
};

}  // namespace ProjectNembra
