/*
 * Stores outlines and hands them to the physics side as convex polygons. Changing a path only
 * marks the cached pieces stale and reports a shape change; the splitting waits until BuildShapes
 * runs. Decompose then refills the cache for all paths at once, and later builds reuse it until
 * the next path change.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/physics/PolygonDecomposition.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
// Gives GetPath something with static lifetime to refer to when the index is out of range.
const std::vector<Vec2> kNoPath;
}

PolygonCollider2D::PolygonCollider2D() : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) : paths_{std::move(points)} {}

const std::vector<Vec2>& PolygonCollider2D::Points() const { return GetPath(0); }

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) { SetPath(0, std::move(points)); }

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    piecesValid_ = false;
    MarkShapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    return index >= 0 && index < PathCount() ? paths_[static_cast<size_t>(index)] : kNoPath;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D: no path ", index);
        return;
    }
    // Setting a path past the end grows the list: index 3 on a one-path collider leaves paths 1
    // and 2 empty.
    if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    piecesValid_ = false;
    MarkShapeChanged();
}

void PolygonCollider2D::Decompose() const {
    pieces_.clear();
    for (size_t i = 0; i < paths_.size(); ++i) {
        PolygonDecomposition d = DecomposePolygon(paths_[i]);
        // An empty path is skipped silently. A faulty one is logged, but whatever pieces it gave
        // are still used.
        if (!d.simple || (d.pieces.empty() && !paths_[i].empty()))
            Log::Error("PolygonCollider2D on '", gameObject().Name(), "': path ", i,
                       d.simple ? " encloses no area" : " crosses itself; its shape is approximate");
        for (auto& piece : d.pieces) pieces_.push_back(std::move(piece));
    }
    piecesValid_ = true;
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    if (!piecesValid_) Decompose();
    Vec2 corners[8];
    for (const auto& piece : pieces_) {
        const size_t n = std::min<size_t>(piece.size(), 8);
        // Offset is added here, not in the cached pieces, so a new offset needs no new
        // decomposition. The limit of 8 fits both the buffer and DecomposePolygon's default.
        for (size_t i = 0; i < n; ++i) corners[i] = piece[i] + Offset();
        sink.Polygon({corners, n});
    }
}

}  // namespace engine
