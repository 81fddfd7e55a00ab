/*
 * Turns a polyline of nodes into a chain of segment objects, then holds the chain together by
 * correcting body positions itself instead of using joints. Build fills `segments_` and `broken_`
 * in step, so the same index in both means the same segment, and sets `spacing_`, the link length
 * that FixedUpdate enforces. Each physics step makes one pass from the first segment to the last,
 * so a correction made to one segment comes before the link after it is handled.
 */
#include "tools/debug/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {
using engine::Vec2;

namespace {
// The point at a distance along the polyline, and the direction there.
void Along(const std::vector<Vec2>& line, float distance, Vec2& at, Vec2& direction) {
    // Takes off the length of each piece passed. On pieces of 2 and 4, distance 3 skips the first
    // and lands 1 into the second. The last piece takes whatever is left, held to its end by the
    // min.
    for (size_t i = 1; i < line.size(); ++i) {
        const float length = Vec2::Distance(line[i - 1], line[i]);
        if (distance <= length || i + 1 == line.size()) {
            direction = (line[i] - line[i - 1]).Normalized();
            at = line[i - 1] + direction * std::min(distance, length);
            return;
        }
        distance -= length;
    }
    // Reached only with fewer than two points, where no piece gives a direction.
    at = line.empty() ? Vec2{} : line.front();
    direction = {1, 0};
}
}  // namespace

void Rope::Start() {
    // A driver may have built the rope already through TakeRopeOn; building again would destroy
    // the segment it holds.
    if (segments_.empty()) Build();
}

void Rope::Build() {
    for (auto& s : segments_)
        if (engine::Object* o = s.Get()) engine::Object::Destroy(o);
    segments_.clear();
    broken_.clear();

    std::vector<Vec2> line;
    for (const engine::Vec3& n : nodes) line.push_back(transform().TransformPoint(n).xy());
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += Vec2::Distance(line[i - 1], line[i]);
    // Written as !(total > 0) so that a NaN length is refused too. The rope is then left with no
    // segments.
    if (line.size() < 2 || !(total > 0)) {
        engine::Log::Error("Rope: ", nodes.size(), " nodes make no line to lay segments along");
        return;
    }

    const std::shared_ptr<engine::Sprite> first = SegmentPrefabs.empty() ? nullptr : SegmentPrefabs.front();
    // The cap of 0.9 leaves a segment at least a tenth of its height, so the length cannot reach 0
    // through overlap alone.
    float length = first ? first->Size().y * (1 - std::clamp(overlapFactor, 0.0f, 0.9f)) : kDefaultSegmentLength;
    if (!(length > 0)) length = kDefaultSegmentLength;
    const float exact = total / length;
    // A 6 unit line with 2.5 unit segments gives 2.4: Round and Extend lay 2, spaced 3 apart, and
    // Shrink lays 3, spaced 2 apart.
    float count = OverflowMode == LineOverflowMode::Shrink   ? std::ceil(exact)
                  : OverflowMode == LineOverflowMode::Extend ? std::floor(exact)
                                                             : std::round(exact);
    // Clamped while still a float, so a huge count is cut down before the cast to int.
    count = std::clamp(count, 1.0f, static_cast<float>(kMaxSegments));
    const int n = static_cast<int>(count);
    spacing_ = total / count;

    for (int i = 0; i < n; ++i) {
        Vec2 at, direction;
        // The half step centres each segment in its share of the line: 3 segments on 6 units sit
        // at 1, 3 and 5.
        Along(line, (static_cast<float>(i) + 0.5f) * spacing_, at, direction);
        engine::Object* segment = engine::Object::Create("Segment " + std::to_string(i), transform());
        segment->transform().SetPosition({at.x, at.y, 0});
        // A sprite's height runs along its up axis, so a line going right, at 0 degrees, needs a
        // rotation of -90.
        segment->transform().SetRotation(direction.AngleDeg() - 90.0f);
        if (!SegmentPrefabs.empty()) {
            const int pick = SegmentsMode == SegmentSelectionMode::Random
                                 ? engine::Random::Range(0, static_cast<int>(SegmentPrefabs.size()))
                                 : i % static_cast<int>(SegmentPrefabs.size());
            segment->AddComponent<engine::SpriteRenderer>()->SetSprite(SegmentPrefabs[static_cast<size_t>(pick)]);
        }
        if (EnablePhysics) {
            auto* body = segment->AddComponent<engine::Rigidbody2D>();
            const bool hung = (i == 0 && HangFirstSegment) || (i == n - 1 && HangLastSegment);
            body->SetBodyType(hung ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
            // A lone segment is both first and last; with both ends hung, the last anchor is set
            // second and wins.
            if (i == 0 && HangFirstSegment) body->SetPosition(FirstSegmentConnectionAnchor);
            if (i == n - 1 && HangLastSegment) body->SetPosition(LastSegmentConnectionAnchor);
        }
        segments_.emplace_back(segment);
        broken_.push_back(false);
    }
}

void Rope::FixedUpdate() {
    if (!EnablePhysics || segments_.size() < 2) return;
    const float dt = engine::Time::FixedDeltaTime();
    for (size_t i = 1; i < segments_.size(); ++i) {
        if (broken_[i]) continue;
        engine::Object* before = segments_[i - 1].Get();
        engine::Object* self = segments_[i].Get();
        // A lost segment parts the links on both sides: its own here, and the next one when it is
        // the `before` of i + 1.
        if (!before || !self) {
            broken_[i] = true;
            continue;
        }
        auto* body = self->GetComponent<engine::Rigidbody2D>();
        // Kinematic segments, such as hung ends or one taken by a driver, are not pulled here but
        // still anchor the segment after them.
        if (!body || body->BodyType() != engine::RigidbodyType2D::Dynamic) continue;
        const Vec2 anchor = before->transform().Position().xy();
        Vec2 offset = body->Position() - anchor;
        const float distance = offset.Length();
        // Two segments on the same point give no direction to pull along.
        if (!(distance > 0)) continue;
        Vec2 direction = offset / distance;
        // The turn from the link before, held within the bend limit.
        if (useBendLimit && i >= 2) {
            if (engine::Object* twoBefore = segments_[i - 2].Get()) {
                const Vec2 previous = (anchor - twoBefore->transform().Position().xy()).Normalized();
                // The raw difference can go the long way round: -170 less 170 is -340, which the
                // loops bring to 20.
                float turn = direction.AngleDeg() - previous.AngleDeg();
                while (turn > 180) turn -= 360;
                while (turn < -180) turn += 360;
                // With a limit of 45, a link turned 70 degrees from the one before is swung back
                // to 45.
                const float limit = static_cast<float>(std::max(0, bendLimit));
                if (std::fabs(turn) > limit) direction = previous.Rotated(turn > 0 ? limit : -limit);
            }
        }
        // The min only shortens: a segment closer than the spacing keeps its distance, so links
        // can go slack.
        const Vec2 target = anchor + direction * std::min(distance, spacing_);
        const Vec2 correction = target - body->Position();
        // The force is estimated as mass times distance over dt squared. For mass 1 at 0.02 s, a
        // correction of 0.04 comes to about 100, the default BreakForce.
        if (BreakableJoints && body->Mass() * correction.Length() / (dt * dt) > BreakForce) {
            broken_[i] = true;
            continue;
        }
        body->SetPosition(target);
        // A held link takes away the speed that would stretch it.
        const Vec2 v = body->Velocity();
        const float outward = Vec2::Dot(v, direction);
        // Only the outward part goes; sideways swing and inward motion are kept.
        if (correction.SqrLength() > 0 && outward > 0) body->SetVelocity(v - direction * outward);
    }
}

}  // namespace ProjectNembra
