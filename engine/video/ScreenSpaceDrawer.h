#pragma once
// The screen-space pass: after the world has been drawn and the camera's post effects
// applied, each registered drawer paints on top of the frame (menus, HUD, overlays).
//
// On entry to DrawScreenSpace the canvas maps screen pixels (Screen::Width() x
// Screen::Height(), origin bottom-left, y up) to the frame, the clip is the whole frame and
// the blend mode is Alpha. A drawer that changes that state puts it back (CanvasStateScope).
#include <functional>
#include <vector>

namespace engine {

class Canvas;

class ScreenSpaceDrawer {
public:
    virtual ~ScreenSpaceDrawer();
    // Lower orders draw first; equal orders draw in the order they were registered.
    virtual int ScreenSpaceOrder() const { return 0; }
    virtual void DrawScreenSpace(Canvas& canvas) = 0;
    // A drawer that can draw band by band says so here, on the drawing thread, with the
    // canvas as DrawScreenSpace would get it, and makes whatever its drawing reads; then
    // DrawScreenSpaceRows draws what falls in the canvas rows [y0, y1) (y up, as the clip),
    // from any thread, bands apart, and reads only. False (the default): drawn whole.
    virtual bool PrepareScreenSpaceRows(Canvas& /*canvas*/) { return false; }
    virtual void DrawScreenSpaceRows(Canvas& /*canvas*/, int /*y0*/, int /*y1*/) {}

    // Registration. A drawer may register and unregister itself at any time, also from
    // inside DrawScreenSpace; a destroyed drawer unregisters itself.
    static void Register(ScreenSpaceDrawer* drawer);
    static void Unregister(ScreenSpaceDrawer* drawer);
    static bool IsRegistered(const ScreenSpaceDrawer* drawer);
    // Draws every registered drawer in order. With `first`, the canvas's rows are drawn in
    // bands: each band gets first(y0, y1) (canvas rows, y up; every row of the canvas, the
    // clip aside) and then the leading drawers that draw band by band; every row has had
    // first before any other drawer draws.
    static void DrawAll(Canvas& canvas, const std::function<void(int y0, int y1)>& first = nullptr);
};

}  // namespace engine
