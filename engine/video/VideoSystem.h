#pragma once
// Where frames go. Both back ends draw with the same Canvas, so the window and a headless
// run show the same picture: the headless one keeps the frame in memory, the SDL one shows
// it in a window and feeds the window's mouse, touch and key events to Input.
#include <filesystem>

#include "engine/video/Canvas.h"

namespace engine {

class VideoSystem {
public:
    virtual ~VideoSystem();

    // The canvas the next frame is drawn into; its size is the drawing resolution.
    Canvas& Frame() { return frame_; }
    const Canvas& Frame() const { return frame_; }
    // Handles the platform's pending events (input, window changes); false once the user
    // asked to quit.
    virtual bool PollEvents() { return true; }
    // Shows the finished frame.
    virtual void Present() {}
    virtual bool IsHeadless() const = 0;

    // Saves the last drawn frame as PNG.
    bool SaveScreenshot(const std::filesystem::path& file) const { return frame_.SavePng(file); }

    // The video system in use (the last one made that still lives), or null.
    static VideoSystem* Current();

protected:
    VideoSystem();
    Canvas frame_;
};

class HeadlessVideoSystem : public VideoSystem {
public:
    // The reference resolution unless told otherwise.
    HeadlessVideoSystem();
    HeadlessVideoSystem(int width, int height);
    bool IsHeadless() const override { return true; }
};

}  // namespace engine
