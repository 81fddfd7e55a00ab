/*
 * Condenses weighted, sized objects into one position, a box and a radius. The plain average uses
 * the weights directly, while the box and radius go through ForEachWeighted, which pulls lighter
 * members toward that average. Members whose handle no longer resolves, or whose weight is zero,
 * are passed over in all of these results but keep their index.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

void TargetGroup::AddMember(Object* target, float weight, float radius) {
    // Null and repeated targets are ignored, so an object has at most one entry.
    if (!target || Contains(target)) return;
    members_.push_back({Handle<Object>(target), std::max(0.0f, weight), std::max(0.0f, radius)});
}

void TargetGroup::RemoveMember(Object* target) {
    const int index = FindMember(target);
    if (index >= 0) members_.erase(members_.begin() + index);
}

int TargetGroup::FindMember(const Object* target) const {
    if (!target) return -1;
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i].target.Raw() == target) return static_cast<int>(i);
    return -1;
}

Object* TargetGroup::Target(int index) const {
    return index >= 0 && index < Count() ? members_[index].target.Get() : nullptr;
}

float TargetGroup::Weight(int index) const { return index >= 0 && index < Count() ? members_[index].weight : 0.0f; }

void TargetGroup::SetWeight(int index, float weight) {
    if (index >= 0 && index < Count()) members_[index].weight = std::max(0.0f, weight);
}

float TargetGroup::Radius(int index) const { return index >= 0 && index < Count() ? members_[index].radius : 0.0f; }

void TargetGroup::SetRadius(int index, float radius) {
    if (index >= 0 && index < Count()) members_[index].radius = std::max(0.0f, radius);
}

TweenRef TargetGroup::TweenWeight(int index, float from, float to, float duration) {
    return Tween::Float(from, to, duration,
                        [group = Handle<TargetGroup>(this), index](float w) {
                            if (TargetGroup* g = group.Get()) g->SetWeight(index, w);
                        })
        .SetLink(Watch());
}

TweenRef TargetGroup::TweenRadius(int index, float from, float to, float duration) {
    return Tween::Float(from, to, duration,
                        [group = Handle<TargetGroup>(this), index](float r) {
                            if (TargetGroup* g = group.Get()) g->SetRadius(index, r);
                        })
        .SetLink(Watch());
}

bool TargetGroup::IsEmpty() const {
    for (const Member& m : members_)
        if (m.weight > 0.0f && m.target) return false;
    return true;
}

Vec3 TargetGroup::Position() const {
    const Vec3 mean = AveragePosition();
    // An empty group returns here as well, with its own transform's position as the mean.
    if (positionMode_ == GroupPositionMode::GroupAverage || IsEmpty()) return mean;
    const Vec2 c = BoundingBox().Center();
    return {c.x, c.y, mean.z};
}

Vec3 TargetGroup::AveragePosition() const {
    Vec3 sum;
    float total = 0.0f;
    for (const Member& m : members_) {
        const Object* o = m.target.Get();
        if (!o || m.weight <= 0.0f) continue;
        sum += o->transform().Position() * m.weight;
        total += m.weight;
    }
    return total > 0.0f ? sum / total : transform().Position();
}

// Scales each weight by the heaviest. With weight 2 at x = 0 and weight 1 at x = 9 the mean is 3;
// the first keeps its place, the second has a share of 0.5 and counts at x = 6 with half its
// radius. A member fading to zero thus slides out of the bounds without a jump.
template <class Fn>
void TargetGroup::ForEachWeighted(Fn&& fn) const {
    float heaviest = 0.0f;
    for (const Member& m : members_)
        if (m.target) heaviest = std::max(heaviest, m.weight);
    if (heaviest <= 0.0f) return;
    const Vec2 mean = AveragePosition().xy();
    for (const Member& m : members_) {
        const Object* o = m.target.Get();
        if (!o || m.weight <= 0.0f) continue;
        const float share = m.weight / heaviest;
        fn(Vec2::Lerp(mean, o->transform().Position().xy(), share), m.radius * share);
    }
}

TargetGroup::Bounds TargetGroup::BoundingBox() const {
    const Vec2 mean = AveragePosition().xy();
    Bounds b{mean, mean};
    bool first = true;
    ForEachWeighted([&](Vec2 p, float r) {
        const Vec2 lo{p.x - r, p.y - r}, hi{p.x + r, p.y + r};
        // The first member replaces the starting point, so the mean does not widen the box; with
        // no members the box stays that single point.
        if (first) {
            b = {lo, hi};
            first = false;
            return;
        }
        b.min = {std::min(b.min.x, lo.x), std::min(b.min.y, lo.y)};
        b.max = {std::max(b.max.x, hi.x), std::max(b.max.y, hi.y)};
    });
    return b;
}

float TargetGroup::BoundingRadius() const {
    // Measured from Position, so the radius depends on the position mode too.
    const Vec2 mean = Position().xy();
    float radius = 0.0f;
    ForEachWeighted([&](Vec2 p, float r) { radius = std::max(radius, Vec2::Distance(mean, p) + r); });
    return radius;
}

}  // namespace engine
