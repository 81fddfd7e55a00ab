#pragma once
// A flat ring (or a sector of one) around the object's origin, in the object's local
// units, drawn in Color times the material's "_Color".
#include "engine/video/Renderer.h"

namespace engine {

class RingRenderer : public Renderer {
public:
    float InnerRadius() const { return innerRadius_; }
    void SetInnerRadius(float r) { innerRadius_ = std::max(0.0f, r); }
    float OuterRadius() const { return outerRadius_; }
    void SetOuterRadius(float r) { outerRadius_ = std::max(0.0f, r); }
    // Degrees of the ring drawn, counter-clockwise from StartAngle; 360 is the whole ring.
    float ArcDegrees() const { return arcDegrees_; }
    void SetArcDegrees(float deg) { arcDegrees_ = std::clamp(deg, 0.0f, 360.0f); }
    // Degrees from the local +x axis where the arc begins.
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float deg) { startAngle_ = deg; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Draw(Canvas& canvas) override;
    bool DrawsInParallel() const override { return true; }
    bool FrameRows(const Canvas& canvas, int& y0, int& y1) const override;

private:
    float innerRadius_ = 0.4f, outerRadius_ = 0.5f;
    float arcDegrees_ = 360.0f, startAngle_ = 90.0f;
    Color color_ = Color::White();
};

}  // namespace engine
