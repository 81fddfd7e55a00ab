#pragma once
// A rope of sprite segments laid along `nodes` (points in the object's space) when it
// starts, one child object per segment, the first child being the first segment. The
// segment pictures are taken from the templates in turn (RoundRobin) or at random. The
// segment length is the template's height less `overlapFactor` of it; what is left of the
// line is dealt with by `OverflowMode`: Round to the nearest whole count, Shrink adds one
// more segment and Extend leaves the last part out, and the segments are spaced evenly
// over the line either way.
//
// With `EnablePhysics` each segment has a dynamic body and the rope keeps its links every
// physics step: a segment further than one spacing from the one before it is drawn back,
// and with `useBendLimit` no link turns more than `bendLimit` degrees from the one before.
// Hung ends are kinematic and stay at their anchor (in world space). A breakable link
// parts for good when keeping it would take more than `BreakForce`.
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Object.h"
#include "engine/video/Sprite.h"

namespace ProjectNembra {

enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

class Rope : public engine::Component {
public:
    static constexpr int kMaxSegments = 1000;
    static constexpr float kDefaultSegmentLength = 0.5f;

    std::vector<std::shared_ptr<engine::Sprite>> SegmentPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;
    bool HangFirstSegment = false;
    engine::Vec2 FirstSegmentConnectionAnchor;
    engine::Vec2 LastSegmentConnectionAnchor;
    bool HangLastSegment = false;
    bool BreakableJoints = false;
    float BreakForce = 100;
    float overlapFactor = 0;
    std::vector<engine::Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
    bool EnablePhysics = true;

    // Lays the segments anew (done when the rope starts).
    void Build();
    const std::vector<engine::Handle<engine::Object>>& Segments() const { return segments_; }
    float Spacing() const { return spacing_; }
    // Whether the link between segment i - 1 and segment i still holds.
    bool LinkHolds(int i) const { return i > 0 && i < static_cast<int>(broken_.size()) && !broken_[i]; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    std::vector<engine::Handle<engine::Object>> segments_;
    std::vector<bool> broken_;
    float spacing_ = 0;
};

}  // namespace ProjectNembra
