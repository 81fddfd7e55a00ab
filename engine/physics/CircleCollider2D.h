#pragma once
// A circle around the object's origin (plus Offset). The radius grows with the larger of the
// object's world scale factors.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) { SetRadius(radius); }

    float Radius() const { return radius_; }
    // Values below 0.0001 are raised to it.
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
