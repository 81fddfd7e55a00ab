#pragma once
// The rectangle of a screen-space UI element, in canvas units (reference pixels, y up),
// placed inside its parent's rectangle: the anchors are fractions of the parent's rect
// (equal anchors pin a point, different ones stretch), the pivot is the point of the own
// rect (0..1 across it) that sits at the anchor reference plus the anchored position, and
// the size is the anchors' span plus sizeDelta. The object's Transform adds its local
// position (x, y), rotation and scale about the pivot on top, so that tweens of the
// transform move, turn and scale UI too. The rect of a canvas's own object is the canvas.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/video/Affine2.h"
#include "engine/video/Rect.h"

namespace engine {

class UICanvas;

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }

    // Shorthands: both anchors at one point / stretched over the whole parent with margins.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Pins the element at a point of the parent with a size, the pivot at that point.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});

    // The rect in the element's own space (origin at the pivot).
    Rect LocalRect() const;
    // Size in canvas units.
    Vec2 Size() const { return LocalRect().Size(); }
    // Own space to canvas space.
    Affine2 LocalToCanvas() const;
    // The element's corners' bounds in canvas space.
    Rect CanvasRect() const;
    // A point in canvas units is inside the (possibly turned) rect.
    bool ContainsCanvasPoint(Vec2 p) const;
    // The canvas this element is drawn on (the nearest one up the hierarchy); may be null.
    UICanvas* Canvas() const;
    // The parent element, null at the canvas.
    RectTransform* ParentRect() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
