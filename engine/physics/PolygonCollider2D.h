#pragma once
// One or more closed outlines in the object's local space (plus Offset). Each path is a simple
// polygon, convex or not, in either winding; it is split into convex pieces for the
// simulation. Paths are joined, not cut out of each other: a path inside another is no hole.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    // The unit square until points are given.
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<Vec2> points);

    // The first path.
    const std::vector<Vec2>& Points() const;
    void SetPoints(std::vector<Vec2> points);

    int PathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // An empty path for an index out of range.
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    void Decompose() const;

    std::vector<std::vector<Vec2>> paths_;
    // Convex pieces of every path, made when first needed after a change.
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable bool piecesValid_ = false;
};

}  // namespace engine
