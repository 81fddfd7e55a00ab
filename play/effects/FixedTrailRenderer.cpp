/*
 * Keeps a history of positions and draws it through a line renderer. Awake fixes the capacity, Lay
 * sizes and resets the arrays, Update records samples, and LateUpdate copies the filled part to
 * the line. lineShown_ carries the standing-still state from Update to LateUpdate.
 */
#include "play/effects/FixedTrailRenderer.h"

#include <cmath>

#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/LineRenderer.h"

namespace ProjectNembra {

using engine::Vec3;

int FixedTrailRenderer::Capacity(float seconds, float frameTime) {
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(frameTime > 0) || !(seconds > 0) || !std::isfinite(seconds / frameTime)) return 0;
    // Single precision, as the frame time is kept: 0.5 / (1/60) is just below 30.
    const float q = seconds / frameTime;
    // The cap keeps the cast to int in range and bounds the size of the array.
    return q > 100000.0f ? 100000 : static_cast<int>(q);
}

void FixedTrailRenderer::Awake() { amountOfPositions = Capacity(time, engine::Time::DeltaTime()); }

void FixedTrailRenderer::Lay() {
    if (IsFairy) startPosition = {};
    positions.assign(static_cast<size_t>(amountOfPositions), Vec3{startPosition.x, startPosition.y, 0});
    if (auto* line = lr.Get()) line->SetPositionCount(amountOfPositions);
    currentSize = 0;
    activePositions.clear();
    started = true;
}

void FixedTrailRenderer::Start() { Lay(); }

void FixedTrailRenderer::OnEnable() {
    // An enable before Start is ignored, as Start lays the trail itself; later ones begin a fresh
    // trail.
    if (started) Lay();
}

void FixedTrailRenderer::OnDisable() {
    if (auto* line = lr.Get()) line->SetPositionCount(0);
}

void FixedTrailRenderer::Update() {
    const Vec3 here = transform().Position();
    engine::LineRenderer* line = lr.Get();
    // The newest sample equals the object's position only once the resting place has been
    // recorded, so the line is hidden on an Update after that.
    if (!positions.empty() && (positions.front() - here).Length() < 1e-5f) {
        if (particle) particle->SetPosition(positions.front());
        if (line && lineShown_) line->SetEnabled(false);
        lineShown_ = false;
        return;
    }
    if (line && !lineShown_) line->SetEnabled(true);
    lineShown_ = true;
    if (amountOfPositions == 0 || !gameObject().ActiveInHierarchy() || engine::Time::FrameCount() % 2 != 0) return;
    const bool lineActive = line && line->gameObject().ActiveInHierarchy();
    if (lineActive) {
        if (currentSize < amountOfPositions) ++currentSize;
    } else {
        // While the line's object is inactive the length is held at one point, so the trail grows
        // anew once it is active again.
        currentSize = 1;
    }
    // Shifts from the tail forward; going the other way would copy the newest sample into every
    // slot. The zero-capacity return above keeps size() - 1 from wrapping.
    for (size_t i = positions.size() - 1; i > 0; --i) positions[i] = positions[i - 1];
    positions.front() = here;
    if (startPosition.x == 0 && startPosition.y == 0) startPosition = here.xy();
    if (particle) {
        const size_t k = static_cast<size_t>(particleIndex);
        particle->SetPosition(k < positions.size() ? positions[k] : positions.front());
    }
}

void FixedTrailRenderer::LateUpdate() {
    engine::LineRenderer* line = lr.Get();
    if (!line || !lineShown_ || amountOfPositions == 0 || !gameObject().ActiveInHierarchy() || positions.empty())
        return;
    oldPos = positions.front();
    // The head is replaced by the live position just for drawing and restored at the end, so the
    // history holds only what Update recorded.
    positions.front() = transform().Position();
    const size_t n = static_cast<size_t>(std::min(currentSize, amountOfPositions));
    if (activePositions.size() != n) {
        activePositions.assign(positions.begin(), positions.begin() + static_cast<long>(n));
        line->SetPositionCount(static_cast<int>(n));
    } else {
        std::copy(positions.begin(), positions.begin() + static_cast<long>(n), activePositions.begin());
    }
    for (size_t i = 0; i < n; ++i) line->SetPosition(static_cast<int>(i), activePositions[i]);
    positions.front() = oldPos;
}

}  // namespace ProjectNembra
