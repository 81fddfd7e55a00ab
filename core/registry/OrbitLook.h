#pragma once
// What the player and its satellites ask of an orbit's look: its colour, whether it is the
// player's own orbit, and the two fade-ins of the choreography. The theme's orbit look (OrbitStyle)
// derives from this and does the drawing; the defaults draw nothing.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace ProjectNembra {

class OrbitLook : public engine::Component {
public:
    // This orbit is the player's own.
    bool IsMine = false;
    // The satellite's colour (its pull dot, the loss effects, the hint).
    engine::Color primaryColor = engine::Color::Clear();

    // Shows the orbit's sprites and letter.
    virtual void FadeInOrbit(bool /*waitForText*/) {}
    // Fades the orbit's connecting line in.
    virtual void FadeInLine() {}
};

}  // namespace ProjectNembra
