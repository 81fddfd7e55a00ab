#pragma once
// Hands the orbit pickers on its object and below it their shared values: the shadow
// colour (its alpha becomes shadowAlpha) and the bloom and line alphas. refresh collects
// the pickers again and gives every one whose colour is still exactly white a random
// colour (hue, saturation and value uniform in 0..1, alpha 1), then repaints it.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class OrbitColorPicker;

class GlobalOrbitColorize : public engine::Component {
public:
    engine::Color shadowColor = engine::Color::White();
    float bloomAlphaCutout = 0;
    float shadowAlpha = 0;
    float lineAlphaCutout = 0;

    void refresh();

    const std::vector<engine::Handle<OrbitColorPicker>>& Orbitors() const { return orbitors; }

protected:
    void Awake() override;

private:
    void Collect();

    std::vector<engine::Handle<OrbitColorPicker>> orbitors;
};

}  // namespace ProjectNembra
