#pragma once
// Keeps a virtual camera inside a shape in world space (a polygon, or a box). With
// screen-edge confinement the whole view must stay inside; without it only the camera's
// centre. A view larger than the shape is centred on it along that axis. Damping eases
// the camera back in over time instead of snapping (0 = at once).
//
// Sits on the virtual camera's object; the camera consults it while it is enabled.
// Concave polygons keep the view's corners inside, which is close but not exact.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Confiner : public Component {
public:
    void SetBoundingBox(Vec2 min, Vec2 max);
    // Corners of a polygon in world space, in either winding. Fewer than three clears it.
    void SetBoundingShape(std::vector<Vec2> worldPolygon);
    void ClearBoundingShape() { shape_.clear(); }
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

    std::vector<Vec2> shape_;
    bool confineScreenEdges_ = true;
    float damping_ = 0.0f;
    Vec2 applied_;
    bool snap_ = false;
};

}  // namespace engine
