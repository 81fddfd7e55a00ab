/*
 * Keeps enabled virtual cameras in one shared list, in enabling order, from which the live one is
 * picked, and works out a camera's placement for a frame. UpdateState settles the lens size first,
 * because the screen offset, the confiner and the keep-in-view step all depend on how much of the
 * world is visible. The damped centre is stored apart from the confined one, so a confiner's push
 * never feeds back into the damping.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/Confiner.h"
#include "engine/camera/TargetGroup.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
struct Entry {
    // Not owned: the destructor and OnDisable take the entry out before the pointer can dangle.
    VirtualCamera* camera;
    uint64_t order;
};
struct Registry {
    std::vector<Entry> entries;
    uint64_t next = 0;
};
Registry& R() {
    static Registry r;
    return r;
}
// Both sides are cast first, since a whole-number division would turn 1920 / 1080 into 1.
float Aspect() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }
}  // namespace

VirtualCamera::~VirtualCamera() {
    std::erase_if(R().entries, [this](const Entry& e) { return e.camera == this; });
}

void VirtualCamera::OnEnable() {
    // An old entry goes first, so a camera is listed once and enabling it again moves it to the
    // back, where it wins ties.
    std::erase_if(R().entries, [this](const Entry& e) { return e.camera == this; });
    R().entries.push_back({this, ++R().next});
    snap_ = true;
}

void VirtualCamera::OnDisable() {
    std::erase_if(R().entries, [this](const Entry& e) { return e.camera == this; });
    live_ = false;
}

std::vector<VirtualCamera*> VirtualCamera::Enabled() {
    std::vector<VirtualCamera*> out;
    for (const Entry& e : R().entries)
        if (e.camera->IsActiveAndEnabled() && !e.camera->IsPendingDestroy()) out.push_back(e.camera);
    return out;
}

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    // Entries are in enabling order, so >= lets the later of equal priorities win.
    for (const Entry& e : R().entries) {
        VirtualCamera* c = e.camera;
        if (!c->IsActiveAndEnabled() || c->IsPendingDestroy()) continue;
        if (!best || c->priority_ >= best->priority_) best = c;
    }
    return best;
}

// Clearing the target and then setting one counts as a first target, so the camera jumps.
void VirtualCamera::SetFollow(Object* target) {
    // Picking up a first target jumps to it; switching targets glides over.
    if (!follow_ && target) snap_ = true;
    follow_ = target;
}

void VirtualCamera::SetFollow(TargetGroup* group) { SetFollow(group ? &group->gameObject() : nullptr); }

TargetGroup* VirtualCamera::FollowedGroup() const {
    Object* o = follow_.Get();
    return o ? o->GetComponent<TargetGroup>() : nullptr;
}

// The limits may come in either order: (8, 3) gives 3 to 8. The result stays positive with min <=
// max, which std::clamp in UpdateState requires.
void VirtualCamera::SetOrthographicSizeLimits(float min, float max) {
    minOrthographicSize_ = std::max(1e-4f, std::min(min, max));
    maxOrthographicSize_ = std::max(minOrthographicSize_, std::max(min, max));
}

Confiner* VirtualCamera::ActiveConfiner() const {
    Confiner* c = gameObject().GetComponent<Confiner>();
    return c && c->Enabled() ? c : nullptr;
}

Vec2 VirtualCamera::KeepInView(const Object& target, Vec2 position, Vec2 half) const {
    // What must stay on screen: the group's bounds when they fit the view, else the room
    // around its first member (the one the group is about); a plain target's point.
    Vec2 min, max;
    if (const TargetGroup* group = target.GetComponent<TargetGroup>(); group && !group->IsEmpty()) {
        const TargetGroup::Bounds b = group->BoundingBox();
        min = b.min;
        max = b.max;
        const Vec2 size = b.Size();
        // The margin is not part of this test: with half.x = 5, bounds 9.5 wide still fit, but a
        // margin of 1 makes them 11.5 and the axis step centres them.
        if (size.x > 2.0f * half.x || size.y > 2.0f * half.y) {
            const Object* first = group->Target(0);
            if (!first) return position;
            const Vec2 at = first->transform().Position().xy();
            const float r = std::max(0.0f, group->Radius(0));
            min = at - Vec2{r, r};
            max = at + Vec2{r, r};
        }
    } else {
        min = max = target.transform().Position().xy() + followOffset_;
    }
    min -= Vec2{keepFollowMargin_, keepFollowMargin_};
    max += Vec2{keepFollowMargin_, keepFollowMargin_};
    const auto axis = [](float c, float lo, float hi, float h) {
        // Centres that keep [lo, hi] inside [c - h, c + h]; the middle when it is too wide.
        const float from = hi - h, to = lo + h;
        // With h = 5, [2, 4] allows centres from -1 to 7, so c = 9 becomes 7; [0, 12] gives 7 and
        // 5, an empty range, so the middle 6 is used.
        return from <= to ? std::clamp(c, from, to) : 0.5f * (lo + hi);
    };
    return {axis(position.x, min.x, max.x, half.x), axis(position.y, min.y, max.y, half.y)};
}

void VirtualCamera::UpdateState(float dt) {
    const float aspect = Aspect();
    const bool snap = snap_;
    snap_ = false;
    Object* target = follow_.Get();
    if (!target) {
        // Placed by its own transform.
        framedPosition_ = transform().Position().xy();
        state_.orthographicSize = orthographicSize_;
    } else {
        TargetGroup* group = target->GetComponent<TargetGroup>();
        Vec2 aim = (group ? group->Position() : target->transform().Position()).xy() + followOffset_;

        float size = orthographicSize_;
        if (group && groupFraming_ && !group->IsEmpty()) {
            const Vec2 extent = group->BoundingBox().Size() * 0.5f;
            // The axis that needs the larger lens decides: half extents of 8 x 3 at aspect 2 need
            // max(3, 4) = 4, and a share of 0.8 widens that to 5.
            size = std::max(extent.y, extent.x / aspect) / groupFramingSize_;
            size = std::clamp(size, minOrthographicSize_, maxOrthographicSize_);
            if (!snap) size = mathf::Lerp(state_.orthographicSize, size, camera::DampShare(zoomDamping_, dt));
        }
        state_.orthographicSize = size;

        // Where the camera centre must be for the aim to show at (ScreenX, ScreenY).
        const float halfHeight = size, halfWidth = size * aspect;
        // Y is flipped because ScreenY counts down from the top: 0.675 with a half height of 5
        // gives -1.75, so the centre sits 1.75 above the aim and the target shows low.
        const Vec2 desired = aim - Vec2{(screenX_ - 0.5f) * 2.0f * halfWidth, (0.5f - screenY_) * 2.0f * halfHeight};
        if (snap) {
            framedPosition_ = desired;
        } else {
            framedPosition_.x += (desired.x - framedPosition_.x) * camera::DampShare(xDamping_, dt);
            framedPosition_.y += (desired.y - framedPosition_.y) * camera::DampShare(yDamping_, dt);
        }
    }

    state_.position = framedPosition_;
    if (Confiner* confiner = ActiveConfiner()) {
        if (snap) confiner->SnapNextConfine();
        const float size = state_.orthographicSize;
        const Vec2 half{size * aspect, size};
        state_.position += confiner->Confine(framedPosition_, half, dt);
        if (target && keepFollowInView_) state_.position = KeepInView(*target, state_.position, half);
    }
    // Without a target the transform is the input, so writing the confined result back would shift
    // the next update's starting point.
    if (target) {
        const Vec3 p = transform().Position();
        transform().SetPosition({state_.position.x, state_.position.y, p.z});
    }
}

}  // namespace engine
