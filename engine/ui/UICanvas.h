#pragma once
// The root of a screen-space UI tree. The canvas is laid out in reference pixels
// (1080 x 1920 unless changed) and scaled to the screen by a blend of the width and height
// ratios (MatchWidthOrHeight 0 follows the width, 1 the height). Canvases draw after the
// world, in SortingOrder, then in the order they were switched on; inside a canvas, an
// object draws before its children and children in their order. A canvas inside another
// one is drawn as part of it.
#include <cstdint>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class UICanvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 size);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m < 0 ? 0 : m > 1 ? 1 : m; }

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in canvas units (the screen divided by the scale factor).
    Vec2 Size() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }
    // Not inside another canvas.
    bool IsRootCanvas() const;
    // Order of switching on, the tie-break between equal sorting orders.
    uint64_t EnableSequence() const { return sequence_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int sortingOrder_ = 0;
    Vec2 reference_{1080, 1920};
    float match_ = 0.5f;
    uint64_t sequence_ = 0;
};

}  // namespace engine
