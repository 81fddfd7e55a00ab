#pragma once
// An open chain of line segments through its points, in the object's local space (plus
// Offset). It has no inside: it collides from both sides and never contains a point.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    // A default segment from (-0.5, 0) to (0.5, 0).
    EdgeCollider2D();
    explicit EdgeCollider2D(std::vector<Vec2> points);

    const std::vector<Vec2>& Points() const { return points_; }
    // Fewer than two points give no segment.
    void SetPoints(std::vector<Vec2> points);
    int EdgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
