#pragma once
// An animation made of one tween, set up once and played on demand (a satellite's shake
// when it is touched). `animation` builds the tween for the object's transform the first
// time it is played; later plays restart it. Switching the component off does not stop a
// running animation; owners test Enabled() before they rewind it.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Transform;
}

namespace ProjectNembra {

class TweenAnimation : public engine::Component {
public:
    std::function<engine::TweenRef(engine::Transform&)> animation;

    void Play();
    // Back to the start and paused.
    void Rewind();
    // Ends the tween; the next Play builds it again.
    void Kill();
    bool IsPlaying() const { return tween_.IsPlaying(); }

protected:
    void OnDestroy() override { Kill(); }

private:
    engine::TweenRef tween_;
};

}  // namespace ProjectNembra
