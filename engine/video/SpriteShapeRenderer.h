#pragma once
// A filled outline: points in the object's local space (any simple or self-crossing
// polygon), drawn in Color times the material's "_Color".
#include <vector>

#include "engine/video/Renderer.h"

namespace engine {

class SpriteShapeRenderer : public Renderer {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Draw(Canvas& canvas) override;
    bool DrawsInParallel() const override { return true; }
    bool FrameRows(const Canvas& canvas, int& y0, int& y1) const override;

private:
    std::vector<Vec2> points_;
    Color color_ = Color::White();
};

}  // namespace engine
