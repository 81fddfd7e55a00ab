#pragma once
// The corner flash: the glowing corners of the view light up in `color`, blink twice at
// half strength and go back to black. The corners are one filled shape with two materials;
// the flash tweens the colour properties "_Color1out" and "_Color2out" of both, which the
// corners' own look reads (CornerGlow in the lesson scenes).
//
// Notify, times from the call (colour, tween seconds): 0 color 0.7; 1.0 half 0.35; 1.35
// color 0.35; 1.7 half 0.35; 2.05 color 0.35; 3.05 black 0.7, where half is the mean of
// black (0, 0, 0, 1) and color. Each line is a delayed call in real time chained to the end
// of the one before; a second Notify runs a timeline of its own beside the first.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteShapeRenderer;
}

namespace ProjectNembra {

class NotifyCorners : public engine::Component {
public:
    static constexpr const char* kColor1 = "_Color1out";
    static constexpr const char* kColor2 = "_Color2out";

    engine::Color color = engine::Color::White();
    engine::Handle<engine::SpriteShapeRenderer> spriteShape;

    void Notify();
    // Four tweens: both properties of the first and of the second material to col over t.
    void UpdateColors(engine::Color col, float t);

    // The mean of black and c.
    static engine::Color Half(engine::Color c);
};

}  // namespace ProjectNembra
