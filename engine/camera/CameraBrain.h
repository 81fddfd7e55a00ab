#pragma once
// Sits on the object of the real camera and hands it the live virtual camera's placement
// (position and orthographic size) every LateUpdate. When the live camera changes it
// blends from where the camera was to the new one over the blend time; with no virtual
// camera live it leaves the camera alone, and the first camera to go live after that is
// cut to. A camera blended in that keeps its follow target in view (KeepFollowInView)
// keeps it so during the blend as well. The real camera keeps its own z.
#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {

class Camera;
class VirtualCamera;

struct CameraBlend {
    // EaseInOut is a smoothstep; Custom follows `ease`, any of the tween eases.
    enum class Style { Cut, EaseInOut, Linear, Custom };
    Style style = Style::EaseInOut;
    float time = 2.0f;
    Ease ease = Ease::InOutSine;

    // Blend weight of the incoming camera at a share of the blend time.
    float Weight(float share) const;
};

class CameraBrain : public Component {
public:
    const CameraBlend& DefaultBlend() const { return blend_; }
    void SetDefaultBlend(CameraBlend blend) { blend_ = blend; }
    // Blend and damping run on unscaled time when set.
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }

    VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
    bool IsBlending() const { return blending_; }
    // The placement given to the camera last.
    const CameraState& Output() const { return output_; }

    // One brain step over dt seconds (LateUpdate calls it with the frame time).
    void ManualUpdate(float dt);

protected:
    void LateUpdate() override;

private:
    CameraBlend blend_;
    bool ignoreTimeScale_ = false;
    Handle<VirtualCamera> live_;
    bool blending_ = false;
    Handle<VirtualCamera> from_;  // still updated during the blend while it is enabled
    CameraState fromState_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    CameraBlend blendUsed_;  // the blend under way (the default may change meanwhile)
    CameraState output_;
};

}  // namespace engine
