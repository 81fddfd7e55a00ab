#pragma once
// A camera placement the CameraBrain can hand to the real camera. The highest-priority
// virtual camera that is enabled on an active object is live; among equal priorities the
// one enabled last wins.
//
// Without a follow target the camera sits where its own transform is (a dolly camera
// moved by a path tween). With one it frames the target: the target (plus the follow
// offset) is held at screen position (ScreenX, ScreenY), both 0..1 with 0.5 the centre.
// ScreenX counts from the left edge, ScreenY from the TOP edge, as camera rigs usually
// do: 0.675 holds the target a third of the way up from the bottom. Damping is the time
// in seconds to close 99 % of a gap. A followed object that carries a TargetGroup is
// framed as a group, and with group framing the lens zooms so that the group's bounds
// fill GroupFramingSize of the view. A Confiner on the same object, while enabled, keeps
// the view inside its shape; with KeepFollowInView it never pushes the followed target
// off the screen for that: a group's bounds stay in view (or, when they are larger than
// the view, the room around its first member), a plain target's point. A camera that
// follows writes its result to its transform.
#include <algorithm>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class Object;
class TargetGroup;
class Confiner;

class VirtualCamera : public Component {
public:
    ~VirtualCamera() override;

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Object* Follow() const { return follow_.Get(); }
    void SetFollow(Object* target);
    void SetFollow(TargetGroup* group);
    // The group being followed, when the follow target carries one.
    TargetGroup* FollowedGroup() const;

    float ScreenX() const { return screenX_; }
    void SetScreenX(float x) { screenX_ = mathf::Clamp01(x); }
    float ScreenY() const { return screenY_; }
    void SetScreenY(float y) { screenY_ = mathf::Clamp01(y); }
    float XDamping() const { return xDamping_; }
    void SetXDamping(float seconds) { xDamping_ = seconds > 0 ? seconds : 0; }
    float YDamping() const { return yDamping_; }
    void SetYDamping(float seconds) { yDamping_ = seconds > 0 ? seconds : 0; }
    // World offset added to the target's position before framing (a camera lead).
    Vec2 FollowOffset() const { return followOffset_; }
    void SetFollowOffset(Vec2 offset) { followOffset_ = offset; }

    // The confiner gives way where it would push the followed target off the screen.
    bool KeepFollowInView() const { return keepFollowInView_; }
    void SetKeepFollowInView(bool on) { keepFollowInView_ = on; }
    // Room kept on screen around what KeepFollowInView keeps (world units).
    float KeepFollowMargin() const { return keepFollowMargin_; }
    void SetKeepFollowMargin(float units) { keepFollowMargin_ = units > 0 ? units : 0; }

    // The lens: half the visible height in world units, when group framing does not zoom.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    bool GroupFraming() const { return groupFraming_; }
    void SetGroupFraming(bool on) { groupFraming_ = on; }
    // Share of the view height (or width) the group's bounds should fill.
    float GroupFramingSize() const { return groupFramingSize_; }
    void SetGroupFramingSize(float share) { groupFramingSize_ = std::clamp(share, 0.01f, 1.0f); }
    float MinOrthographicSize() const { return minOrthographicSize_; }
    float MaxOrthographicSize() const { return maxOrthographicSize_; }
    void SetOrthographicSizeLimits(float min, float max);
    float ZoomDamping() const { return zoomDamping_; }
    void SetZoomDamping(float seconds) { zoomDamping_ = seconds > 0 ? seconds : 0; }

    // The placement computed by the last update.
    const CameraState& State() const { return state_; }
    // True while the brain shows this camera (alone or as the target of a blend).
    bool IsLive() const { return live_; }
    // The next update places the camera at once, without damping (after a teleport).
    void SnapNextUpdate() { snap_ = true; }

    // Computes this frame's placement; the brain calls it for the cameras it shows.
    void UpdateState(float dt);

    // Live candidates: enabled cameras on active objects, in the order they were enabled.
    static std::vector<VirtualCamera*> Enabled();
    // The camera that should be live now, or null.
    static VirtualCamera* HighestPriority();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    Confiner* ActiveConfiner() const;
    // The view centre nearest to position that keeps the followed target on screen.
    Vec2 KeepInView(const Object& target, Vec2 position, Vec2 half) const;

    int priority_ = 10;
    Handle<Object> follow_;
    float screenX_ = 0.5f, screenY_ = 0.5f;
    float xDamping_ = 1.0f, yDamping_ = 1.0f;
    Vec2 followOffset_;
    float orthographicSize_ = 5.0f;
    bool groupFraming_ = true;
    float groupFramingSize_ = 0.8f;
    float minOrthographicSize_ = 1.0f, maxOrthographicSize_ = 5000.0f;
    float zoomDamping_ = 1.0f;
    bool keepFollowInView_ = false;
    float keepFollowMargin_ = 0.0f;

    CameraState state_;
    Vec2 framedPosition_;  // before the confiner
    bool snap_ = true;
    bool live_ = false;
};

}  // namespace engine
