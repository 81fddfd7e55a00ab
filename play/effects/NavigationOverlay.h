#pragma once
// The navigation overlay of a level: the minimap and the target's indicator. Every frame of
// a level with a registered player, the minimap's markers (the target, the fairy) sit where
// their objects lie around the player, the minimap showing kWorldAcross world units across
// at the small scale (more when it is large); the indicator stands at the screen's edge in
// the target's direction while the target is off screen. Both are switched on and off with
// the overlay's object by the level attempt.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class RectTransform;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class NavigationOverlay : public engine::Component {
public:
    static constexpr float kSmallScale = 0.35f;
    static constexpr float kWorldAcross = 80;
    // Gap between the indicator and the screen's edge, in canvas units.
    static constexpr float kEdgeInset = 90;

    float minimapScale = kSmallScale;
    engine::Handle<engine::RectTransform> minimapView;
    engine::Handle<engine::RectTransform> targetMarker;
    engine::Handle<engine::RectTransform> fairyMarker;
    engine::Handle<engine::RectTransform> targetIndicator;
    engine::Handle<engine::Object> fairy;

    void SetMinimapScale(float s) { minimapScale = s > 0 ? s : kSmallScale; }
    // Where a world point shows on the minimap (anchors in 0..1 of the map), seen from
    // `player`; points beyond the map's edge stay on it.
    engine::Vec2 MapAnchor(engine::Vec2 player, engine::Vec2 world) const;

protected:
    void LateUpdate() override;

private:
    void PlaceIndicator(engine::Vec2 player, engine::Vec2 target);
};

}  // namespace ProjectNembra
