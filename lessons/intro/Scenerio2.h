#pragma once
// One step of the intro: it fires `delay` seconds after the previous step (the delays of a
// list add up) and fades its caption in over `textFadeDelay` seconds. The caption is one
// of the scene's texts, or none. In steps 2 and 3 `textFadeDelay` is also the wait before
// their second camera move.
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class WorldText;

struct Scenerio2 {
    float delay = 0;
    engine::Handle<WorldText> text;
    float textFadeDelay = 0;
    // Scene bindings may listen; nothing raises it.
    engine::Event<> onComplete;

    Scenerio2() = default;
    Scenerio2(float stepDelay, engine::Handle<WorldText> caption, float fadeDelay)
        : delay(stepDelay), text(caption), textFadeDelay(fadeDelay) {}
    // A copy is the same step with an event of its own: listeners stay with the original.
    Scenerio2(const Scenerio2& o) : delay(o.delay), text(o.text), textFadeDelay(o.textFadeDelay) {}
    Scenerio2& operator=(const Scenerio2& o) {
        delay = o.delay;
        text = o.text;
        textFadeDelay = o.textFadeDelay;
        return *this;
    }
};

}  // namespace ProjectNembra
