#pragma once
// A sprite animation that runs through its frames forth and back (the end frames show twice
// in a row), one step every SpeedOfChange seconds (0.01 s when 0), in real time.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class AnimationFList : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> SpriteList;
    float SpeedOfChange = 0.1f;
    int Current = 0;
    bool GoBack = false;
    engine::Handle<engine::SpriteRenderer> thisComponent;

    // One step of the animation.
    void StepFrame();

protected:
    void Start() override;

private:
    void Schedule();
    engine::TweenRef next_;
};

}  // namespace ProjectNembra
