#pragma once
// A thick line through points, in world space or in the object's local space, optionally
// closed into a loop. Width and colour change along the line from the start values to the
// end values; the material's "_ColorFrom" and "_ColorTo" (when present) tint the two ends.
#include <vector>

#include "engine/video/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    // Out-of-range indices read zero and write nothing.
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    const std::vector<Vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    // World units (local units scaled by the object when not in world space).
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }

    void Draw(Canvas& canvas) override;
    bool DrawsInParallel() const override { return true; }

private:
    std::vector<Vec3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    Color startColor_ = Color::White(), endColor_ = Color::White();
    float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMultiplier_ = 1.0f;
};

}  // namespace engine
