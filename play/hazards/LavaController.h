#pragma once
// The work and pause cycle of a lava spout, beside its object spawner. The spawner runs
// with its own settings for StartDelay + WorkTime seconds; then, over and over, it pauses
// (input mode: no timed spawns) for WaitTime and spawns at random gaps of 0.05 to 0.35 s,
// first spawn at once, for WorkTime. The cycle runs from the component's start, attempt
// or not, in real time; its delayed calls are tied to the component, so they end with
// the level scene that holds it.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class ObjectSpawner;
}

namespace ProjectNembra {

class LavaController : public engine::Component {
public:
    static constexpr float kMinGap = 0.05f;
    static constexpr float kMaxGap = 0.35f;

    engine::Handle<engine::ObjectSpawner> ultimateSpawner;
    float StartDelay = 0;
    float WorkTime = 5;
    float WaitTime = 5;

    // Begins a pause; WaitTime later the spawning period.
    void X();

protected:
    void Start() override;

private:
    void Work();
    engine::TweenRef pending_;
};

}  // namespace ProjectNembra
