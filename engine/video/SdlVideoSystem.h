#pragma once
// A resizable SDL window showing the frame letterboxed at the reference aspect (9:16). The
// frame is drawn at the largest size of that aspect that fits the window (never above the
// reference size), uploaded to a streaming texture and presented. Mouse, touch and key
// events go to Input, with positions in screen pixels (bottom-left origin): the left button
// is finger 0, a right-click or shift-click a latch click, touch-screen fingers 1 to 999.
#include <string>

#include "engine/video/VideoSystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlVideoSystem : public VideoSystem {
public:
    SdlVideoSystem() = default;
    ~SdlVideoSystem() override;

    // Opens the window; false (and an error line) when SDL cannot.
    bool Open(const std::string& title, int windowWidth = 0, int windowHeight = 0);
    bool IsOpen() const { return window_ != nullptr; }
    bool PollEvents() override;
    void Present() override;
    bool IsHeadless() const override { return false; }

private:
    void Close();
    void FitFrame();
    bool MakeTexture();
    void HandleEvent(const SDL_Event& e);
    // Window coordinates to screen pixels through the letterbox.
    Vec2 ToScreen(float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int viewX_ = 0, viewY_ = 0, viewW_ = 1, viewH_ = 1;  // letterbox in window coordinates
    bool mouseDown_ = false;
    bool quit_ = false;
    bool sdlStarted_ = false;
};

}  // namespace engine
