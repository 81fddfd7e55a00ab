/*
 * Resolves anchors, pivot and size delta into rectangles and canvas maps by walking up the parents
 * on each call. Nothing is cached, so a changed parent shows in the next query. LocalRect supplies
 * the size and LocalToCanvas the placement; the bounds and the hit test combine the two.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/UICanvas.h"

namespace engine {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    // In a parent 200 wide, margins of 10 left and 30 right give a delta of -40 and a shift of
    // -10, so the element spans 10 to 170.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

// Looks only at the direct parent: a parent object without a RectTransform ends the chain.
RectTransform* RectTransform::ParentRect() const {
    if (gameObject().GetComponent<UICanvas>()) return nullptr;
    const Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

UICanvas* RectTransform::Canvas() const { return gameObject().GetComponentInParent<UICanvas>(); }

Rect RectTransform::LocalRect() const {
    Vec2 size = sizeDelta_;
    if (const UICanvas* own = gameObject().GetComponent<UICanvas>()) size = own->Size();
    else if (const RectTransform* parent = ParentRect()) {
        const Vec2 ps = parent->LocalRect().Size();
        size = {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    // The pivot is the origin, so a width of 100 with pivot x 0.25 runs from -25 to 75.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Affine2 RectTransform::LocalToCanvas() const {
    const Transform& t = transform();
    const Vec3 scale = t.LocalScale();
    const Vec3 local = t.LocalPosition();
    if (const UICanvas* own = gameObject().GetComponent<UICanvas>()) {
        // The canvas's rect spans the canvas from (0, 0).
        const Vec2 size = own->Size();
        return Affine2::Translate({pivot_.x * size.x, pivot_.y * size.y});
    }
    Affine2 parentMap;
    Vec2 pivotAt = anchoredPosition_;
    if (const RectTransform* parent = ParentRect()) {
        parentMap = parent->LocalToCanvas();
        const Rect pr = parent->LocalRect();
        // These anchor points are in the parent's own space, measured from its pivot, which is
        // what parentMap expects.
        const Vec2 lo{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
        const Vec2 hi{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
        // The anchor reference: the pivot's place within the anchors' span.
        pivotAt += Vec2{lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
    }
    // The parent's map stands on the left so that it applies last, after the element's own scale,
    // rotation and shift.
    return parentMap * Affine2::TRS(pivotAt + local.xy(), t.LocalRotation(), {scale.x, scale.y});
}

Rect RectTransform::CanvasRect() const {
    const Affine2 m = LocalToCanvas();
    const Rect r = LocalRect();
    // All four corners are needed, because after a turn any of them can be the outermost.
    const Vec2 c[4] = {m.Apply(r.Min()), m.Apply({r.XMax(), r.y}), m.Apply(r.Max()), m.Apply({r.x, r.YMax()})};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

bool RectTransform::ContainsCanvasPoint(Vec2 p) const {
    // Testing in the element's own space keeps the check exact for a turned rect; points on the
    // edges count as inside.
    const Vec2 local = LocalToCanvas().Inverse().Apply(p);
    const Rect r = LocalRect();
    return local.x >= r.x && local.y >= r.y && local.x <= r.XMax() && local.y <= r.YMax();
}

}  // namespace engine
