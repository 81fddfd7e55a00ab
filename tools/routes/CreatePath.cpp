/*
 * Each frame finds the generator and its spline, samples the spline at `m_normalizedT`, records
 * the point index there, eases the marker towards the sample and then lets the keys shift the
 * parameter for the next frame.
 */
#include "tools/routes/CreatePath.h"

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/spline/BezierSpline.h"
#include "play/player/OrbitGenerator.h"
#include "tools/keys/ToolKeys.h"

namespace ProjectNembra {

void CreatePath::Awake() {
    if (engine::Object* centre = engine::Object::Find("Center"))
        orbitGenerator = centre->GetComponent<OrbitGenerator>();
    if (!orbitGenerator) engine::Log::Error("Route recorder: no orbit generator on an object \"Center\"");
    if (engine::Object* orbits = engine::Object::Find("Orbits")) orbits->SetActive(false);
}

void CreatePath::clearIt() {
    hareket.clear();
    path.clear();
}

PathOrganizer CreatePath::Save() const { return {ObjectName, hareket}; }

void CreatePath::Update() {
    OrbitGenerator* generator = orbitGenerator.Get();
    if (!generator) return;
    engine::BezierSpline* followed = spline.Get();
    if (!followed) {
        if (engine::Transform* child = generator->transform().Find(IsForShortPath ? "short path" : "long path"))
            spline = child->gameObject().GetComponent<engine::BezierSpline>();
        // The frame that looks up the spline does nothing else. While the handle resolves,
        // changing `IsForShortPath` does not switch splines.
        return;
    }

    currentPoint = followed->GetPoint(m_normalizedT);
    ActiveWayPoint = followed->PointIndexAt(m_normalizedT);

    // Only the last entry is compared: resting on point 5 adds nothing more, while going 5, 6, 5
    // records all three.
    if (canRecord && ActiveWayPoint >= 0 && (hareket.empty() || hareket.back() != ActiveWayPoint)) {
        hareket.push_back(ActiveWayPoint);
        // The positions come from the short ring whichever spline is followed.
        const auto& ring = generator->_shortVectors;
        if (ActiveWayPoint < static_cast<int>(ring.size())) path.push_back(ring[static_cast<size_t>(ActiveWayPoint)]);
    }

    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 at = transform().Position();
    // At modifier 10 a 0.02 s frame covers a fifth of the gap; the clamp stops frames over 0.1 s
    // from overshooting.
    transform().SetPosition(at + (currentPoint - at) * engine::mathf::Clamp01(movementLerpModifier * dt));

    // A turn of no duration has no speed to move at.
    if (Speed > 0) {
        if (ToolKeys::IsHeld(ToolKey::Right)) m_normalizedT += dt / Speed;
        if (ToolKeys::IsHeld(ToolKey::Left)) m_normalizedT -= dt / Speed;
    }
    // Wraps round the closed ring: 1.02 becomes 0.02, and -0.02 becomes 0.98.
    if (m_normalizedT > 1) m_normalizedT -= 1;
    if (m_normalizedT < 0) m_normalizedT += 1;
}

}  // namespace ProjectNembra
