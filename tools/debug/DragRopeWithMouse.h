#pragma once
// When it starts with no rope set: takes the Rope on its own object, makes the rope's
// first segment kinematic and moves it to this object's position over 2 s. With a rope
// already set it does nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Object.h"
#include "tools/debug/Rope.h"

namespace ProjectNembra {

class DragRopeWithMouse : public engine::Component {
public:
    static constexpr float kMoveSeconds = 2;

    engine::Handle<Rope> rope;
    engine::Handle<engine::Object> firstSegment;
    engine::Handle<engine::Object> path;

protected:
    void Start() override;
};

// The set-up both rope drivers share: the rope on the object and its first segment made
// kinematic. False when the object has no rope or the rope no segment.
bool TakeRopeOn(engine::Component& driver, engine::Handle<Rope>& rope, engine::Handle<engine::Object>& firstSegment);

}  // namespace ProjectNembra
