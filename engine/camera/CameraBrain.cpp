/*
 * Each step takes the highest-priority virtual camera, updates it and writes its state to the
 * Camera on the same object, mixing in a starting state while a blend runs. A change of camera
 * captures that starting state first, so the switch must come before anything is written to the
 * transform. Later steps advance the elapsed time until the share reaches 1, which ends the blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"

namespace engine {

// A share of 0.25 gives 0.25 for Linear and 0.0625 * 2.5 = 0.156 for EaseInOut.
float CameraBlend::Weight(float share) const {
    const float t = mathf::Clamp01(share);
    switch (style) {
        case Style::Cut: return 1.0f;
        case Style::Linear: return t;
        case Style::Custom: return EaseValue(ease, t);
        case Style::EaseInOut: return t * t * (3.0f - 2.0f * t);
    }
    return 1.0f;
}

void CameraBrain::LateUpdate() { ManualUpdate(ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void CameraBrain::ManualUpdate(float dt) {
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) return;
    VirtualCamera* next = VirtualCamera::HighestPriority();
    VirtualCamera* current = live_.Get();

    if (next != current) {
        const bool hadLive = current != nullptr;
        if (current) current->live_ = false;
        if (next) {
            // Blend from where the camera is now: the last output, or mid-blend the mix.
            fromState_ = {camera->transform().Position().xy(), camera->OrthographicSize()};
            // A change in mid-blend leaves this handle empty, so the captured mix stays fixed as
            // the start. Otherwise live_ still names the outgoing camera here, because it is
            // reassigned further down.
            from_ = blending_ ? Handle<VirtualCamera>() : live_;
            next->SnapNextUpdate();
            blending_ = hadLive && blend_.style != CameraBlend::Style::Cut && blend_.time > 0.0f;
            blendElapsed_ = 0.0f;
            blendDuration_ = blend_.time;
            blendUsed_ = blend_;
        } else {
            blending_ = false;
        }
        live_ = next;
    }
    if (!next) return;

    next->live_ = true;
    next->UpdateState(dt);
    output_ = next->State();
    if (blending_) {
        if (VirtualCamera* from = from_.Get(); from && from->IsActiveAndEnabled()) {
            from->UpdateState(dt);
            fromState_ = from->State();
        }
        blendElapsed_ += dt;
        // A sum of frame steps lands on the blend time even when rounding falls just short.
        constexpr float kTimeEpsilon = 1e-4f;
        // At 0.5 s of a 2 s blend the share is 0.25. A duration of zero gives 1 without dividing.
        const float share = blendDuration_ > 0.0f && blendElapsed_ < blendDuration_ - kTimeEpsilon
                                ? blendElapsed_ / blendDuration_
                                : 1.0f;
        output_ = CameraState::Lerp(fromState_, output_, blendUsed_.Weight(share));
        // A camera that keeps its target on screen keeps it so while it is blended in, too.
        if (Object* target = next->Follow(); target && next->keepFollowInView_) {
            // Both sides are cast first, as an integer division would turn 1920 / 1080 into 1.
            const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
            const float size = output_.orthographicSize;
            output_.position = next->KeepInView(*target, output_.position, {size * aspect, size});
        }
        if (share >= 1.0f) {
            blending_ = false;
            from_.Reset();
        }
    }

    const float z = camera->transform().Position().z;
    camera->transform().SetPosition({output_.position.x, output_.position.y, z});
    camera->SetOrthographicSize(output_.orthographicSize);
}

}  // namespace engine
