#pragma once
// Draws a dotted line from start toward end: one child object with the `Dot` sprite, at
// scale `Size`, every `Delta` units, start included and end left out. The dots last until
// the next physics step.
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Object.h"
#include "engine/video/Sprite.h"

namespace ProjectNembra {

class DottedLines : public engine::Component {
public:
    // More dots than this in one line are refused: a tiny spacing would flood the scene.
    static constexpr int kMaxDots = 10000;

    std::shared_ptr<engine::Sprite> Dot;
    float Size = 1;
    float Delta = 0.5f;
    std::vector<engine::Vec2> positions;
    std::vector<engine::Handle<engine::Object>> dots;

    // A spacing of 0 or below draws nothing.
    void DrawDottedLine(engine::Vec2 start, engine::Vec2 end);

protected:
    void FixedUpdate() override;

private:
    void DestroyDots();
};

}  // namespace ProjectNembra
