#pragma once
// Gives every obstacle picker on its object and below it (collected when it wakes) a
// random entry of colors when it starts, applied at once. An empty colors list with
// pickers to colour logs one error line and changes nothing.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class ObstacleColorPicker;

class GlobalObstacleColorize : public engine::Component {
public:
    std::vector<engine::Color> colors;

    const std::vector<engine::Handle<ObstacleColorPicker>>& Obstacles() const { return obstacles; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::Handle<ObstacleColorPicker>> obstacles;
};

}  // namespace ProjectNembra
