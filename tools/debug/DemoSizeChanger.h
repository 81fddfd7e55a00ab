#pragma once
// A looping size animation of a UI element: over `Duration` seconds the size runs from
// `MinSize` to `MaxSize` along `SizeCurve` (held in 0..1), then starts over.
#include <functional>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/RectTransform.h"

namespace ProjectNembra {

class DemoSizeChanger : public engine::Component {
public:
    float _elapsedTime = 0;
    engine::Handle<engine::RectTransform> Target;
    // Progress 0..1 to the share of the way from MinSize to MaxSize; linear by default.
    std::function<float(float)> SizeCurve = [](float x) { return x; };
    engine::Vec2 MinSize;
    engine::Vec2 MaxSize;
    float Duration = 1;

protected:
    void Update() override;
};

}  // namespace ProjectNembra
