#pragma once
// A set of objects the camera frames together. Each member has a weight (how much it
// pulls the centre and the bounds; 0 leaves it out) and a radius (the room around it
// that should stay in view). The game adds, removes and re-weights members over time.
//
// The bounds take each member at its weight relative to the heaviest one: it sits that
// share of the way from the weighted mean to its own position, with that share of its
// radius, so a member faded in by weight widens the frame smoothly. The group's position
// is the centre of those bounds (the default) or the weighted mean of the members.
//
// Weight and radius tweens address a member by its place, as SetWeight and SetRadius do:
// each update writes whatever member stands at that place then. They are linked to the
// group and stop with it.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class Object;

enum class GroupPositionMode {
    GroupCenter,   // centre of the weighted bounds
    GroupAverage,  // weighted mean of the members' positions
};

class TargetGroup : public Component {
public:
    struct Member {
        Handle<Object> target;
        float weight = 1.0f;
        float radius = 1.0f;
    };
    struct Bounds {
        Vec2 min, max;
        Vec2 Center() const { return (min + max) * 0.5f; }
        Vec2 Size() const { return max - min; }
    };

    // Appends a member; nothing when the target is null or already a member.
    void AddMember(Object* target, float weight, float radius);
    // Takes the member out; the ones behind it move up a place. Nothing when absent.
    void RemoveMember(Object* target);
    // Place of the target among the members, or -1.
    int FindMember(const Object* target) const;
    bool Contains(const Object* target) const { return FindMember(target) >= 0; }
    int Count() const { return static_cast<int>(members_.size()); }
    const std::vector<Member>& Members() const { return members_; }

    // Member access by place; out-of-range places read 0 / null and ignore writes.
    Object* Target(int index) const;
    float Weight(int index) const;
    void SetWeight(int index, float weight);
    float Radius(int index) const;
    void SetRadius(int index, float radius);
    // The weight (radius) of member `index` from `from` to `to` over `duration` seconds, in
    // real time with the tween library's default ease.
    TweenRef TweenWeight(int index, float from, float to, float duration);
    TweenRef TweenRadius(int index, float from, float to, float duration);

    GroupPositionMode PositionMode() const { return positionMode_; }
    void SetPositionMode(GroupPositionMode mode) { positionMode_ = mode; }

    // True when no living member has a weight above 0.
    bool IsEmpty() const;
    // Where the group stands, by the position mode (z: the members' weighted mean z); the
    // group object's own position when empty.
    Vec3 Position() const;
    // Weighted mean of the members' world positions; the group object's own position
    // when empty.
    Vec3 AveragePosition() const;
    // Box around the weighted members and their radii (a point box at the group object's
    // position when empty).
    Bounds BoundingBox() const;
    // Radius of the circle around Position() that holds every weighted member's circle.
    float BoundingRadius() const;

private:
    template <class Fn>
    void ForEachWeighted(Fn&& fn) const;
    std::vector<Member> members_;
    GroupPositionMode positionMode_ = GroupPositionMode::GroupCenter;
};

}  // namespace engine
