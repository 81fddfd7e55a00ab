#pragma once
// One frame-rate figure on screen: a text element, optionally coloured from a gradient by
// the ratio of the figure to the target rate (1 at the gradient's end).
#include <string>

#include "engine/scene/Lifetime.h"
#include "engine/ui/UIText.h"
#include "engine/video/Gradient.h"

namespace ProjectNembra {

struct FPSLabel {
    engine::Handle<engine::UIText> Label;
    bool UseColorGradient = false;
    engine::Gradient ColorGradient;

    // Nothing without a text element.
    void UpdateLabel(const std::string& fpsString, float targetFpsRatio) const;
};

}  // namespace ProjectNembra
