/*
 * Warns of obstacles near a satellite while it pulls. FixedUpdate measures the distances, places
 * the dots and sets CanAlert and CanPulse; Update turns those flags into badges and may raise the
 * shared danger signal. Both stop when pulling ends, so OnDeselect has to clear what they left
 * behind.
 */
#include "play/warnings/LongObstacleDetection.h"

#include <algorithm>

#include "core/registry/Gaming.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/touch/Selectable.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/warnings/ObstacleDetection.h"
#include "play/warnings/WarningBadges.h"

namespace ProjectNembra {

using namespace warning_detail;

void LongObstacleDetection::Awake() {
    Dots = MakeDots(DotParent, DotSprite, 2);
    SetActive(Danger, false);
    SetActive(Warning, false);
    SetActive(Pulse, false);
    // Until the first style event the colours are the yellow and red set in the class.
    Listen(Gaming::StyleSetted, [this] { UpdateColors(); });
    if (Orbitor* o = _orbitor.Get())
        if (auto* selectable = o->gameObject().GetComponent<engine::Selectable>())
            Listen(selectable->OnDeselectEvent(), [this] { OnDeselect(); });
}

void LongObstacleDetection::UpdateColors() {
    WarningColor = PaletteWarningColor();
    DangerColor = kRed;
}

void LongObstacleDetection::FixedUpdate() {
    Orbitor* orbitor = _orbitor.Get();
    if (!orbitor || !orbitor->isPulling) return;
    CanAlert = false;
    CanPulse = false;
    // A start value beyond both radii: with no hit, both flags end up false.
    _Dist = 99999;
    const engine::Vec2 at = orbitor->transform().Position().xy();
    totalHit = engine::Physics2D::OverlapCircleNonAlloc(at, DetectionRadius, ClosestColliders, layerMask);
    for (int i = 0; i < static_cast<int>(Dots.size()); ++i) {
        if (i >= totalHit || !ClosestColliders[static_cast<size_t>(i)]) {
            HideDot(Dots[static_cast<size_t>(i)]);
            continue;
        }
        y = ClosestColliders[static_cast<size_t>(i)]->ClosestPoint(at);
        z = engine::Vec2::Distance(y, at);
        _Dist = std::min(_Dist, z);
        // With the default radii, a point at 2.5 gets a danger dot, one at 3.5 a warning dot, and
        // one at 5 is found by the scan but gets no dot.
        if (z <= AlertRadius) ShowDot(Dots[static_cast<size_t>(i)], y, DangerColor);
        else if (z <= PulseRadius) ShowDot(Dots[static_cast<size_t>(i)], y, WarningColor);
        else HideDot(Dots[static_cast<size_t>(i)]);
    }
    // The nearest point decides for the whole satellite. At 2.5 both flags are true, and ShowState
    // lets danger win over warning.
    CanAlert = _Dist <= AlertRadius;
    CanPulse = _Dist <= PulseRadius;
}

void LongObstacleDetection::Update() {
    Orbitor* orbitor = _orbitor.Get();
    PlayerController* player = Gaming::playerController.Get();
    if (!orbitor || !orbitor->isPulling || !player || player->isFinished) return;
    ShowState(CanAlert, CanPulse, Danger, Warning, Pulse, PulseParticle, DangerColor, WarningColor);
    // Rise disarms the signal, so the following frames in danger do not raise it again until a
    // listener arms it.
    if (CanAlert && ObstacleDetection::Danger::IsActive) ObstacleDetection::Danger::Rise(orbitor);
}

void LongObstacleDetection::OnDeselect() {
    CanAlert = false;
    CanPulse = false;
    for (auto& dot : Dots) HideDot(dot);
    SetActive(Danger, false);
    SetActive(Warning, false);
    SetActive(Pulse, false);
}

}  // namespace ProjectNembra
