#pragma once
// The navigation overlay of a level: the off-screen indicators and the minimap view. The
// minimap draws the level around the player at `minimapScale` of the screen's width; the
// indicators mark the target when it is off screen. Both are switched on and off with the
// overlay's object.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace ProjectNembra {

class NavigationOverlay : public engine::Component {
public:
    float minimapScale = 0.35f;
    // The minimap's view and the target's indicator.
    engine::Handle<engine::RectTransform> minimapView;
    engine::Handle<engine::Object> targetIndicator;

    void SetMinimapScale(float s) { minimapScale = s; }
};

}  // namespace ProjectNembra
