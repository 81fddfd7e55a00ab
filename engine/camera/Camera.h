#pragma once
// An orthographic camera looking down -z at the xy plane. Screen points are in pixels
// with the origin at the bottom-left corner, y up; z of a world point is kept. Every camera
// that exists is known, so that Main need not search the scenes while only one can answer.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Half the visible height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Higher depth draws later (on top).
    int Depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }

    float Aspect() const;
    float HalfWidth() const { return orthographicSize_ * Aspect(); }
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World units per screen pixel.
    float WorldPerPixel() const;

    // The first active camera on an object tagged "MainCamera", else the first active camera.
    static Camera* Main();

private:
    static std::vector<Camera*>& Existing();

    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.1f, 0.1f, 0.12f, 1.0f};
    int depth_ = 0;
};

}  // namespace engine
