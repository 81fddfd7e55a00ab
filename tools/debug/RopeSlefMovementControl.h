#pragma once
// Swings the first segment of the Rope on its own object sideways: its velocity is
// (2 sin(elapsed time), 0) every frame. The set-up is that of DragRopeWithMouse without the
// move, and runs only while the rope field is empty, as the scene leaves it; a rope given
// beforehand is driven through its first segment all the same.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Object.h"
#include "tools/debug/Rope.h"

namespace ProjectNembra {

class RopeSlefMovementControl : public engine::Component {
public:
    engine::Handle<Rope> rope;
    engine::Handle<engine::Object> firstSegment;
    float elapsedTime = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ProjectNembra
