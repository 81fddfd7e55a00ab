/*
 * Runs the game window on SDL: opens it with a renderer, turns SDL events into Input calls and
 * shows the frame drawn in memory. FitFrame is the hub: it works out the letterbox, which ToScreen
 * uses to map pointers and Present uses to place the picture, and it sizes frame_, which
 * MakeTexture then matches. A resize event only refits the frame; the texture follows at the next
 * Present. Without an open window PollEvents returns false and Present does nothing.
 */
#include "engine/video/SdlVideoSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
// TouchFingerId folds SDL's 64-bit ids into 1 to 999 (id 1000 becomes 2), so no touch can take the
// mouse's 0.
constexpr int kMouseFinger = 0;
// Touch fingers get ids after the mouse's (and below the desktop controls' fingers).
int TouchFingerId(SDL_FingerID id) { return 1 + static_cast<int>(static_cast<uint64_t>(id) % 999); }

// Leaves key untouched and returns false for a key the engine has no use for. Matching is by
// keycode, so it follows the keyboard layout, and keypad keys share the Key of their main twins.
bool KeyOf(SDL_Keycode sym, Key& key) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Escape; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Enter; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_F1: key = Key::F1; return true;
        case SDLK_F2: key = Key::F2; return true;
        case SDLK_F3: key = Key::F3; return true;
        case SDLK_1:
        case SDLK_KP_1: key = Key::Digit1; return true;
        case SDLK_2:
        case SDLK_KP_2: key = Key::Digit2; return true;
        case SDLK_3:
        case SDLK_KP_3: key = Key::Digit3; return true;
        case SDLK_4:
        case SDLK_KP_4: key = Key::Digit4; return true;
        case SDLK_5:
        case SDLK_KP_5: key = Key::Digit5; return true;
        default: return false;
    }
}
}  // namespace

SdlVideoSystem::~SdlVideoSystem() { Close(); }

// On an open window this returns true and ignores the new title and size. A failed window or
// renderer goes through Close, so a later call starts from nothing.
bool SdlVideoSystem::Open(const std::string& title, int windowWidth, int windowHeight) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Video: cannot start SDL video: ", SDL_GetError());
        return false;
    }
    // Set before anything else can fail, so that Close gives the subsystems back. SDL counts these
    // starts, and each one needs its own quit.
    sdlStarted_ = true;
    // One missing size discards both. If SDL cannot report the display, the preset 1280 x 1024
    // gives a height of 870 and, at 9:16, a width of 489.
    if (windowWidth <= 0 || windowHeight <= 0) {
        // Portrait, about 85 % of the display's height.
        SDL_Rect usable{0, 0, 1280, 1024};
        SDL_GetDisplayUsableBounds(0, &usable);
        windowHeight = std::max(320, usable.h * 85 / 100);
        windowWidth = windowHeight * Screen::kReferenceWidth / Screen::kReferenceHeight;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error("Video: cannot open a window: ", SDL_GetError());
        Close();
        return false;
    }
    // The frame is drawn in memory at the window's own size, so presenting it is a copy:
    // SDL's software renderer does that without loading a GL driver, which costs a few
    // hundred milliseconds of start-up and a hundred megabytes where GL itself runs on the
    // processor. Only a window with more pixels than the frame ever has needs scaling, and
    // that goes to the GPU.
    int pw = windowWidth, ph = windowHeight;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
#endif
    // Decided once, from the opening size. A window enlarged later keeps its renderer, and
    // SDL_RenderCopy then does the scaling.
    const bool copyOnly = pw <= Screen::kReferenceWidth && ph <= Screen::kReferenceHeight;
    if (copyOnly) {
        // SDL would otherwise back the window's own pixels with a GL texture. A player's
        // SDL_FRAMEBUFFER_ACCELERATION in the environment still wins over this.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Also the fallback for a small window whose software renderer failed. The next line tries
    // software only for a large window, since a small one has already been through it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_ && !copyOnly) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("Video: cannot make a renderer: ", SDL_GetError());
        Close();
        return false;
    }
    // FitFrame needs the renderer for its output size, and MakeTexture needs the frame size
    // FitFrame sets.
    FitFrame();
    return MakeTexture();
}

// The texture goes first because destroying a renderer also frees its textures. Clearing the
// pointers and the flag lets this run twice, as it does when Open fails and the destructor
// follows.
void SdlVideoSystem::Close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlStarted_ = false;
}

void SdlVideoSystem::FitFrame() {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const int refW = Screen::kReferenceWidth, refH = Screen::kReferenceHeight;
    // The largest 9:16 box inside the window.
    int vw = ww, vh = ww * refH / refW;
    // A window of 1000 x 800 would need a height of 1777 at full width, so the height rules
    // instead: the box is 450 x 800 with viewX_ at 275.
    if (vh > wh) {
        vh = wh;
        vw = wh * refW / refH;
    }
    // At least 1, because ToScreen divides by these.
    viewW_ = std::max(1, vw);
    viewH_ = std::max(1, vh);
    viewX_ = (ww - viewW_) / 2;
    viewY_ = (wh - viewH_) / 2;
    // Draw at the box's size in output pixels (high-density displays have more), capped
    // at the reference size.
    int ow = ww, oh = wh;
    // The box is in window units but the frame in output pixels. An output 2000 wide for a window
    // of 1000 gives density 2, so a box 450 wide asks for 900 pixels before the cap.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float density = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
    int fw = std::min(refW, static_cast<int>(viewW_ * density));
    int fh = std::min(refH, static_cast<int>(viewH_ * density));
    fw = std::max(1, fw);
    fh = std::max(1, fh);
    // SDL can send two size events for one resize; the second finds the size unchanged and leaves
    // the frame alone.
    if (fw != frame_.Width() || fh != frame_.Height()) frame_.Resize(fw, fh);
}

// Keeps the texture while its size matches the frame. After a failure texture_ is null, so the
// next Present tries again.
bool SdlVideoSystem::MakeTexture() {
    if (texture_ && textureW_ == frame_.Width() && textureH_ == frame_.Height()) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame_.Width(),
                                 frame_.Height());
    if (!texture_) {
        Log::Error("Video: cannot make the frame texture: ", SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    textureW_ = frame_.Width();
    textureH_ = frame_.Height();
    return true;
}

// Window y runs down and screen y runs up, hence the flip. With a 450 x 800 box at x 275, the
// point (500, 200) lands at half the screen's width and three quarters of its height. Points on
// the bars or outside the window stick to the nearest edge, so a drag that leaves the picture goes
// on.
Vec2 SdlVideoSystem::ToScreen(float windowX, float windowY) const {
    const float fx = (windowX - viewX_) / static_cast<float>(viewW_);
    const float fy = (windowY - viewY_) / static_cast<float>(viewH_);
    return {std::clamp(fx, 0.0f, 1.0f) * Screen::Width(), (1.0f - std::clamp(fy, 0.0f, 1.0f)) * Screen::Height()};
}

void SdlVideoSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) FitFrame();
            // Keys and buttons let go of while another window has the focus never report it.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                for (Key k : {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5}) Input::ReleaseKey(k);
                // Clearing mouseDown_ makes the button-up handler ignore a late release, so the
                // finger is not let go twice.
                if (mouseDown_) Input::ReleaseFinger(kMouseFinger);
                mouseDown_ = false;
            }
            break;
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also reports touches as mouse events under this id. The finger events below
            // already carry them, so they would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // A right-click, or a click with shift held, latches (or lets go of) a hold.
            if (e.button.button == SDL_BUTTON_RIGHT ||
                (e.button.button == SDL_BUTTON_LEFT && (SDL_GetModState() & KMOD_SHIFT))) {
                Input::LatchClick(p);
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            Input::PressFinger(kMouseFinger, p);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            Input::MoveFinger(kMouseFinger, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // The release after a latch click ends here too, as that press never set mouseDown_.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            Input::ReleaseFinger(kMouseFinger);
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // With flipped (natural) scrolling SDL reports the opposite signs; this turns them
            // back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::TurnWheel({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)},
                             ToScreen(static_cast<float>(mx), static_cast<float>(my)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL gives touch positions as fractions of the window, while ToScreen wants window
            // coordinates.
            const Vec2 p = ToScreen(e.tfinger.x * ww, e.tfinger.y * wh);
            const int id = TouchFingerId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Input::PressFinger(id, p);
            else if (e.type == SDL_FINGERMOTION) Input::MoveFinger(id, p);
            else Input::ReleaseFinger(id);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated downs; Input hears only the first.
            if (e.key.repeat) break;
            Key key{};
            if (!KeyOf(e.key.keysym.sym, key)) break;
            if (e.type == SDL_KEYDOWN) Input::PressKey(key);
            else Input::ReleaseKey(key);
            break;
        }
        default: break;
    }
}

// Empties the queue before answering, so events that came with a quit are still handled. Once set,
// quit_ stays set.
bool SdlVideoSystem::PollEvents() {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return !quit_;
}

void SdlVideoSystem::Present() {
    if (!window_ || !renderer_) return;
    if (!MakeTexture()) return;
    // The frame is opaque (the camera clears it), so premultiplied and straight agree.
    SDL_UpdateTexture(texture_, nullptr, frame_.Pixels(), frame_.Width() * 4);
    // Black for the bars: the copy below covers only the letterbox, so the rest must be cleared
    // each time.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Takes the box from window units to output pixels: with an output of 2000 for a window of
    // 1000, viewX_ 275 becomes 550.
    const float kx = static_cast<float>(ow) / ww, ky = static_cast<float>(oh) / wh;
    const SDL_Rect dst{static_cast<int>(viewX_ * kx), static_cast<int>(viewY_ * ky), static_cast<int>(viewW_ * kx),
                       static_cast<int>(viewH_ * ky)};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
