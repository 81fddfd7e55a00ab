#pragma once
// Switches the minimap between its small corner and a large layout on a tap inside it: the
// navigation overlay's minimap scale goes to 0.5 (large) or 0.35 (small) and the anchors
// glide there in 0.25 s.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class RectTransform;
}

namespace ProjectNembra {

class NavigationOverlay;

class MinimapFullSize : public engine::Component {
public:
    static constexpr float kSmallScale = 0.35f;
    static constexpr float kBigScale = 0.5f;
    static constexpr float kGlide = 0.25f;

    engine::Handle<NavigationOverlay> navigationSystem;
    engine::Handle<engine::RectTransform> bigTransform;
    engine::Handle<engine::RectTransform> smallTransform;
    engine::Vec2 _anchorMin;
    engine::Vec2 _anchorMax;
    bool isBig = false;
    engine::Vec2 localMousePosition;

    void Toggle();
    // A tap at a canvas point: toggles when it lies inside the current rectangle.
    void HandleFingerTap(engine::Vec2 canvasPoint);

protected:
    void Awake() override;

private:
    engine::TweenRef glideMin_, glideMax_;
};

}  // namespace ProjectNembra
