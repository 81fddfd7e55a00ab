#pragma once
// The death effect's flash: a square over the whole view that lights up in the palette's
// error colour and fades out again, in real time (a loss may slow or stop the clock).
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class DeathFlash : public engine::Component {
public:
    static constexpr float kStrong = 0.45f;
    static constexpr float kSoft = 0.2f;
    // Seconds from dark to the brightest and back.
    static constexpr float kDuration = 0.6f;

    engine::Handle<engine::SpriteRenderer> sprite;

    // Lights up to the given alpha and fades out; a new pulse replaces a running one.
    void Pulse(float peakAlpha);
    bool IsPulsing() const;

protected:
    void OnDestroy() override;

private:
    engine::TweenRef pulse_;
};

}  // namespace ProjectNembra
