#pragma once
// Base of everything screen-space UI draws. A graphic draws into its object's rect
// (RectTransform) at its colour times its tint (set by buttons) and the fade of the groups
// above it; with raycastTarget it is something touches can hit.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/video/Affine2.h"
#include "engine/video/Canvas.h"
#include "engine/video/Rect.h"

namespace engine {

class RectTransform;

struct UIDrawContext {
    Canvas& canvas;
    Affine2 toFrame;       // the element's own space to frame pixels
    Rect rect;             // the element's rect in its own space
    float alpha = 1;       // product of the canvas groups above
    float pixelScale = 1;  // frame pixels per canvas unit
};

class UIGraphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Alpha of the colour alone.
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Multiplies the colour when drawn; buttons use it for their pressed look.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // The rect of the object (made when missing).
    RectTransform& GetRectTransform();

    // Called by the UI system on the drawing thread, with the context Draw gets next, before
    // any element is drawn: makes whatever Draw reads (laid-out glyphs, prepared images).
    virtual void Prepare(const UIDrawContext& /*context*/) {}
    // Called by the UI system with the canvas set for this element, after Prepare. The frame
    // may be drawn in bands of rows on several threads at once, each with its own canvas
    // and clip: Draw then only reads, from this graphic and from what it shares.
    virtual void Draw(UIDrawContext& context) = 0;
    // The frame rows [y0, y1) (as the canvas's clip) outside which Draw changes no pixel,
    // after Prepare, so that a band elsewhere can leave the graphic out; false when it
    // cannot tell.
    virtual bool FrameRows(const UIDrawContext& /*context*/, int& /*y0*/, int& /*y1*/) const { return false; }

protected:
    void Awake() override;
    // Colour x tint with the groups' alpha.
    Color DrawColor(const UIDrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
