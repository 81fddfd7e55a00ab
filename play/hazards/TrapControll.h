#pragma once
// A rotating trap: the pivot of obstacles that turn with it. A trap turning the positive
// way starts mirrored; with rotationInStart it turns speed_rotation degrees about its own
// axis in every physics step, from the moment its scene starts. No contact logic of its
// own: its obstacles carry their detectors.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class TrapControll : public engine::Component {
public:
    bool rotationInStart = false;
    float speed_rotation = -5;  // degrees per physics step

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
