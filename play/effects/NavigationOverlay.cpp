/*
 * Places the map markers and the off-screen indicator once per frame, in LateUpdate. Positions are
 * taken relative to the registered player; MapAnchor turns them into map anchors, while
 * PlaceIndicator tests visibility against the camera. Without a player everything stays as it was.
 */
#include "play/effects/NavigationOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/registry/Gaming.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

using engine::Vec2;

Vec2 NavigationOverlay::MapAnchor(Vec2 player, Vec2 world) const {
    // At scale 0.35 the map spans 80 units, so a target 20 units to the right lands at x = 0.75.
    // At 0.5 it spans about 114.3 and the same target lands at 0.675. One 60 units to the right at
    // the small scale would be at 1.25 and is clamped to 1.
    const float across = kWorldAcross * (minimapScale / kSmallScale);
    const Vec2 off = (world - player) * (1.0f / across);
    return {std::clamp(0.5f + off.x, 0.0f, 1.0f), std::clamp(0.5f + off.y, 0.0f, 1.0f)};
}

void NavigationOverlay::LateUpdate() {
    PlayerController* player = Gaming::playerController.Get();
    if (!player) return;
    const Vec2 p = player->transform().Position().xy();
    engine::Transform* target = Gaming::ActiveTargetTransform();
    if (auto* m = targetMarker.Get()) {
        m->gameObject().SetActive(target != nullptr);
        // Equal minimum and maximum anchors pin the marker to a single point of the map, so it
        // does not stretch with it.
        if (target) m->SetAnchors(MapAnchor(p, target->Position().xy()), MapAnchor(p, target->Position().xy()));
    }
    if (auto* m = fairyMarker.Get()) {
        engine::Object* f = fairy.Get();
        m->gameObject().SetActive(f && f->ActiveInHierarchy());
        if (f)
            m->SetAnchors(MapAnchor(p, f->transform().Position().xy()), MapAnchor(p, f->transform().Position().xy()));
    }
    if (target) PlaceIndicator(p, target->Position().xy());
    else if (auto* i = targetIndicator.Get()) i->gameObject().SetActive(false);
}

void NavigationOverlay::PlaceIndicator(Vec2 player, Vec2 target) {
    engine::RectTransform* indicator = targetIndicator.Get();
    engine::Camera* cam = engine::Camera::Main();
    if (!indicator) return;
    if (!cam) {
        indicator->gameObject().SetActive(false);
        return;
    }
    const Vec2 view = cam->transform().Position().xy();
    const float halfW = cam->HalfWidth(), halfH = cam->OrthographicSize();
    const Vec2 rel = target - view;
    const bool onScreen = std::fabs(rel.x) <= halfW && std::fabs(rel.y) <= halfH;
    indicator->gameObject().SetActive(!onScreen);
    if (onScreen) return;
    // Visibility is measured from the camera's centre but the direction from the player, so the
    // two can differ while the camera is away from the player. A target exactly on the player has
    // no direction, and the indicator keeps its last place.
    const Vec2 dir = (target - player).Normalized();
    if (dir.SqrLength() == 0) return;
    // On the edge of the reference screen, inset, along the direction from the player.
    const float hw = 540 - kEdgeInset, hh = 960 - kEdgeInset;
    // The smaller factor is the edge met first. For dir (0.6, 0.8) the sides allow 450 / 0.6 = 750
    // and the top 870 / 0.8 = 1087.5, so k = 750 and the indicator sits at (450, 600). An axis
    // with almost no movement sets no limit.
    const float k = std::min(std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e9f,
                             std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e9f);
    indicator->SetAnchoredPosition(dir * k);
    indicator->transform().SetLocalRotation(dir.AngleDeg());
}

}  // namespace ProjectNembra
