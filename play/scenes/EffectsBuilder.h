#pragma once
// Builds a level's effects: the player's one-kill and death bursts (particle players the
// player plays at a lost satellite and at its death), and the parallax of the background
// layers (the back layer lags the camera most, the front layer least), and the fairy's
// trail (its line is the one the level painter colours).
namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

namespace ProjectNembra {

class PlayerController;
class SetColors;

class EffectsBuilder {
public:
    struct Parts {
        engine::LineRenderer* fairyLine = nullptr;
    };
    static Parts Build(engine::Object& root, PlayerController& player, SetColors* front, SetColors* middle,
                       SetColors* back, engine::Object* fairyBody);
};

}  // namespace ProjectNembra
