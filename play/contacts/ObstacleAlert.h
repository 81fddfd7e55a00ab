#pragma once
// A trigger that taps the device lightly when an obstacle comes into it: one tap now and
// a second 0.1 s later while the obstacle is still active. No further tap comes until some
// collider has left the trigger. It taps between attempts too.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class ObstacleAlert : public engine::Component {
public:
    // A tap was given and nothing has left the trigger since.
    bool isAlerted = false;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace ProjectNembra
