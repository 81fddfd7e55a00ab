#pragma once
// The lesson music: a component beside an audio source that plays it. The first one to
// wake registers itself and its source in Learning, survives the later scene loads and
// follows the main camera at every physics step. A later copy (one that wakes in the next
// lesson scene while the first still plays) sees the registration, marks itself
// canDestroyable and ends with its own scene, unregistered.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class LearningBackgroundSound : public engine::Component {
public:
    // A copy that found the music already registered.
    bool CanDestroyable() const { return canDestroyable; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool canDestroyable = false;
};

}  // namespace ProjectNembra
