/*
 * Describes one circle to the sink; the radius is raised before the comparison, so repeated tiny
 * values change nothing.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::max(radius, 0.0001f);
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.Circle(Offset(), radius_); }

}  // namespace engine
