#pragma once
// The screen-space pass: after the world has been drawn and the camera's post effects
// applied, each registered drawer paints on top of the frame (menus, HUD, overlays).
//
// On entry to DrawScreenSpace the canvas maps screen pixels (Screen::Width() x
// Screen::Height(), origin bottom-left, y up) to the frame, the clip is the whole frame and
// the blend mode is Alpha. A drawer that changes that state puts it back (CanvasStateScope).
#include <vector>

namespace engine {

class Canvas;

class ScreenSpaceDrawer {
public:
    virtual ~ScreenSpaceDrawer();
    // Lower orders draw first; equal orders draw in the order they were registered.
    virtual int ScreenSpaceOrder() const { return 0; }
    virtual void DrawScreenSpace(Canvas& canvas) = 0;

    // Registration. A drawer may register and unregister itself at any time, also from
    // inside DrawScreenSpace; a destroyed drawer unregisters itself.
    static void Register(ScreenSpaceDrawer* drawer);
    static void Unregister(ScreenSpaceDrawer* drawer);
    static bool IsRegistered(const ScreenSpaceDrawer* drawer);
    // Draws every registered drawer in order.
    static void DrawAll(Canvas& canvas);
};

}  // namespace engine
