/*
 * Turns a chain of points into one segment per neighbouring pair, with Offset added to both ends.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // Starting at 1 avoids size() - 1, which would wrap round on an empty list.
    for (size_t i = 1; i < points_.size(); ++i) sink.Segment(points_[i - 1] + Offset(), points_[i] + Offset());
}

}  // namespace engine
