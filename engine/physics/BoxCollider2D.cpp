/*
 * Describes one rectangle to the sink; setting (-2, 3) over (2, 3) leaves the shape unmarked.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const { sink.Box(Offset(), size_); }

}  // namespace engine
