#pragma once
// An expanding wave that plays once per Pulse: over Duration its object grows by
// ScaleProgress x ScalePower, its renderer's "_DisplacementPower" follows PropertyProgress x
// PropertyPower (divided by this object's x scale) and its alpha follows AlphaProgress;
// then it hides again. It starts hidden.
#include <functional>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class Wave : public engine::Component {
public:
    using Curve = std::function<float(float)>;

    float _elapsedTime = 999;
    engine::Transform* _transform = nullptr;
    engine::Handle<engine::SpriteRenderer> _renderer;
    float Duration = 1;
    Curve ScaleProgress = [](float t) { return t; };
    engine::Vec3 ScalePower{1, 1, 1};
    Curve PropertyProgress = [](float t) { return 1 - t; };
    float PropertyPower = 1;
    Curve AlphaProgress = [](float t) { return 1 - t; };
    bool IsHidden = true;

    void Pulse() { _elapsedTime = 0; }

protected:
    void Update() override;
};

}  // namespace ProjectNembra
