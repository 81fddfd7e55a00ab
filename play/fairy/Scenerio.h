#pragma once
// One timed line of a talk: it shows `delay` seconds after the previous line (the delays
// of a list add up) and fades its text in over `textFadeDelay` seconds. The fairy's speech
// groups and the lessons' steps are lists of it.
#include <string>
#include <utility>

#include "engine/scene/Event.h"

namespace ProjectNembra {

struct Scenerio {
    float delay = 0;
    std::string text;
    float textFadeDelay = 0;
    // Scene bindings may listen; nothing raises it.
    engine::Event<> onComplete;

    Scenerio() = default;
    Scenerio(float lineDelay, std::string lineText, float fadeDelay = 0)
        : delay(lineDelay), text(std::move(lineText)), textFadeDelay(fadeDelay) {}
    // A copy is the same line with an event of its own: listeners stay with the original.
    Scenerio(const Scenerio& o) : delay(o.delay), text(o.text), textFadeDelay(o.textFadeDelay) {}
    Scenerio& operator=(const Scenerio& o) {
        delay = o.delay;
        text = o.text;
        textFadeDelay = o.textFadeDelay;
        return *this;
    }
};

}  // namespace ProjectNembra
