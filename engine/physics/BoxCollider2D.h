#pragma once
// A rectangle centred on the object's origin (plus Offset), turned and scaled with the object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) { SetSize(size); }

    Vec2 Size() const { return size_; }
    // Negative sides are taken as their length.
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
