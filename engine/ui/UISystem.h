#pragma once
// Draws the switched-on canvases in the screen-space pass and turns touches into pointer
// events for their elements. Touches are read once per frame, from the first canvas
// updated in it: a finger that goes down on an element presses the nearest pointer
// handler above the topmost element under it; lifting it over the same handler clicks.
// Moving it past the drag threshold drags (see PointerEvents.h). Elements under a
// RectMask2D are drawn and hit only inside the mask's rect.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/video/Affine2.h"
#include "engine/video/Rect.h"
#include "engine/video/ScreenSpaceDrawer.h"

namespace engine {

class Object;
class UICanvas;
class UIGraphic;

class UISystem : public ScreenSpaceDrawer {
public:
    static constexpr int kScreenSpaceOrder = 100;
    // Screen pixels a finger moves before it drags.
    static constexpr float kDragThreshold = 10.0f;

    static void Register(UICanvas* canvas);
    static void Unregister(UICanvas* canvas);
    // Root canvases in drawing order.
    static std::vector<UICanvas*> Canvases();

    // The topmost element under a screen point that takes touches, or null.
    static Object* Raycast(Vec2 screen);
    static bool IsPointerOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }
    // Reads this frame's touches; later calls in the same frame do nothing.
    static void ProcessInput();
    // Draws every canvas with screen pixels mapped by `screenToFrame`.
    static void DrawCanvases(Canvas& canvas, const Affine2& screenToFrame);
    // Forgets pressed fingers (a fresh world).
    static void Reset();

    int ScreenSpaceOrder() const override { return kScreenSpaceOrder; }
    void DrawScreenSpace(Canvas& canvas) override;
    bool PrepareScreenSpaceRows(Canvas& canvas) override;
    void DrawScreenSpaceRows(Canvas& canvas, int y0, int y1) override;

private:
    // An element to draw, prepared, with its place and clip in frame pixels.
    struct Item {
        UIGraphic* graphic;
        Affine2 toFrame;
        Rect rect;
        float alpha, pixelScale;
        RectInt clip;
        int y0, y1;  // frame rows it can reach
    };
    // Every element of the switched-on canvases, each prepared (glyphs laid out and
    // rasterised, images made), in drawing order.
    static void Collect(Canvas& canvas, const Affine2& screenToFrame, std::vector<Item>& items);
    // Draws the items on a canvas over the frame's pixels, within rows [y0, y1).
    static void DrawItems(Canvas& target, const std::vector<Item>& items, int y0, int y1);

    std::vector<Item> prepared_;  // by PrepareScreenSpaceRows, for DrawScreenSpaceRows
};

}  // namespace engine
