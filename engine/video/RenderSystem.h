#pragma once
// Draws each frame: the main camera's background, every active renderer of the loaded
// scenes in sorting order, the camera's post effects, then the screen-space pass; then the
// video system presents the frame. Register it with Engine::AddSystem.
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/video/Affine2.h"
#include "engine/video/PostProcessor.h"

namespace engine {

class Camera;
class Canvas;
class Renderer;
class VideoSystem;

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(VideoSystem& video);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Render() override;
    // Draws one frame into the video system's canvas without presenting it.
    void DrawFrame();

    // Screen pixels to frame pixels.
    static Affine2 ScreenToFrame(const Canvas& frame);
    // World units to frame pixels through the camera.
    static Affine2 WorldToFrame(const Camera& camera, const Canvas& frame);
    // The renderers that DrawFrame would draw now, in drawing order.
    static std::vector<Renderer*> SortedRenderers();

    // Renderers drawn in the last frame.
    int DrawnCount() const { return drawn_; }

private:
    VideoSystem& video_;
    PostProcessor post_;
    int drawn_ = 0;
    struct RowSpan {
        int y0, y1;
    };
    std::vector<RowSpan> rows_;  // frame rows of the renderers drawn in bands, kept between frames
};

}  // namespace engine
