#pragma once
// Keeps a virtual camera inside a shape in world space (a polygon, or a box). With
// screen-edge confinement the whole view must stay inside; without it only the camera's
// centre. A view larger than the shape is centred on it along that axis. Damping eases
// the camera back in over time instead of snapping (0 = at once).
//
// Sits on the virtual camera's object; the camera consults it while it is enabled.
// The view is kept exactly inside any simple polygon where it fits; where it cannot fit
// (a passage narrower than the view) a concave shape keeps the view's corners inside as
// well as it can, and a convex one centres the view across.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;

class Confiner : public Component {
public:
    void SetBoundingBox(Vec2 min, Vec2 max);
    // Corners of a polygon in world space, in either winding. Fewer than three clears it.
    void SetBoundingShape(std::vector<Vec2> worldPolygon);
    // The shape of a box, polygon (its first path) or circle collider, in world space as it
    // stands now; other colliders give their bounds. Null clears the shape.
    void SetBoundingShape(const Collider2D* collider);
    void ClearBoundingShape() {
        shape_.clear();
        convex_ = false;
    }
    const std::vector<Vec2>& BoundingShape() const { return shape_; }
    bool HasShape() const { return shape_.size() >= 3; }

    bool ConfineScreenEdges() const { return confineScreenEdges_; }
    void SetConfineScreenEdges(bool on) { confineScreenEdges_ = on; }
    float Damping() const { return damping_; }
    void SetDamping(float seconds) { damping_ = seconds > 0 ? seconds : 0; }

    // The offset that brings a view centred at `position` with the given half extents
    // into the shape (zero when already inside or without a shape).
    Vec2 Displacement(Vec2 position, Vec2 halfExtents) const;
    // The damped offset for this frame; the camera adds it to its own position.
    Vec2 Confine(Vec2 position, Vec2 halfExtents, float dt);
    // Forgets the damping history: the next Confine starts from no offset.
    void ResetDamping() { applied_ = {}; }
    // The next Confine applies the full offset at once.
    void SnapNextConfine() { snap_ = true; }

protected:
    void OnDisable() override { ResetDamping(); }

private:
    bool Inside(Vec2 p) const;
    Vec2 NearestOnBoundary(Vec2 p) const;
    bool IsAxisAlignedBox(Vec2& min, Vec2& max) const;
    // Centres at which a view of the given half extents lies inside the convex shape.
    std::vector<Vec2> Eroded(Vec2 half) const;
    // The view centred at c lies inside the shape (its rim may touch).
    bool ViewFits(Vec2 c, Vec2 half) const;
    // The fitting centre nearest to position; false when the view fits nowhere.
    bool FitInside(Vec2 position, Vec2 half, Vec2& out) const;
    Vec2 ConvexDisplacement(Vec2 position, Vec2 half) const;

    std::vector<Vec2> shape_;
    bool convex_ = false;
    bool confineScreenEdges_ = true;
    float damping_ = 0.0f;
    Vec2 applied_;
    bool snap_ = false;
};

}  // namespace engine
