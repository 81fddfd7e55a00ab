/*
 * Converts between local and world space by walking the parent chain, and moves transforms within
 * the hierarchy. The world setters turn their argument into local values against the current
 * parent, then stamp the change. SetParent builds on them: it reads the world values under the old
 * parent and sets them again under the new one.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Stamp();
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
    Stamp();
}

Vec3 Transform::LossyScale() const { return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_; }

// Scales, rotates, then moves; the result is in the parent's space and climbs on to the root. For
// an unrotated root with scale 3 and position (10, 0, 0), local (1, 2, 0) becomes (13, 6, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled = Vec3::Scale(local, localScale_);
    Vec2 turned = scaled.xy().Rotated(localRotation_);
    Vec3 p{turned.x + localPosition_.x, turned.y + localPosition_.y, scaled.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with a scale near zero
// cannot be inverted and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p -= localPosition_;
    Vec2 turned = p.xy().Rotated(-localRotation_);
    auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : 0.0f; };
    return {safeDiv(turned.x, localScale_.x), safeDiv(turned.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a loop
    const bool wasActive = owner_->ActiveInHierarchy();
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    ++parentChanges_;
    // Stamped even if no local value changes: leaving a parent with an older stamp would otherwise
    // keep LastChange the same.
    StampScale();
    if (parent_) {
        parent_->children_.push_back(this);
        if (parent_->owner_->GetScene() != owner_->GetScene()) owner_->MoveToScene(*parent_->owner_->GetScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent scale of 2 gives local 3. Where the parent's scale is near
        // zero, the world value is used undivided.
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        StampScale();
    }
    owner_->OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_->Name() == name) return c;
    return nullptr;
}

// Also true for the transform itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
