#pragma once
// Position, rotation (degrees about the z axis) and scale of an object, relative to its
// parent; world values are derived from the parent chain on demand. Every change is
// stamped, so that what is worked out from a transform's world values can be kept while
// LastChange stays the same.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& gameObject() const { return *owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Stamp();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Stamp();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        StampScale();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const { return local.Rotated(Rotation()); }
    Vec2 Right() const { return Vec2::FromAngleDeg(Rotation()); }
    Vec2 Up() const { return Vec2::FromAngleDeg(Rotation() + 90.0f); }

    Transform* Parent() const { return parent_; }
    // Moves this object under parent (or to the root when null); with worldPositionStays the
    // world position, rotation and scale are kept. An object moved under a parent of another
    // scene moves into that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Direct child by name.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;
    // Counts every change of parent anywhere, so that what is worked out from a chain of
    // parents can be kept until the next change.
    static uint64_t ParentChanges() { return parentChanges_; }
    // Stamps of this transform's latest change and latest change of scale (a new parent
    // counts as both); later changes have higher stamps.
    uint64_t ChangedAt() const { return changedAt_; }
    uint64_t ScaleChangedAt() const { return scaleChangedAt_; }
    // The stamp of the latest change to this transform or any parent. The world values stay
    // the same while it does.
    uint64_t LastChange() const {
        uint64_t last = changedAt_;
        for (const Transform* t = parent_; t; t = t->parent_) last = last > t->changedAt_ ? last : t->changedAt_;
        return last;
    }

private:
    friend class Object;
    friend class Scene;
    void Stamp() { changedAt_ = ++changes_; }
    void StampScale() { changedAt_ = scaleChangedAt_ = ++changes_; }

    Object* owner_;
    Transform* parent_ = nullptr;
    uint64_t changedAt_ = 0;
    uint64_t scaleChangedAt_ = 0;
    static inline uint64_t parentChanges_ = 0;
    static inline uint64_t changes_ = 0;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
