#pragma once
// Builds a level's view effects: the parallax of the background layers (the back layer
// lags the camera most, the front layer least) and the fairy's trail (its line is the one
// the level painter colours). The player's bursts are built with the player.
namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

namespace ProjectNembra {

class SetColors;

class EffectsBuilder {
public:
    struct Parts {
        engine::LineRenderer* fairyLine = nullptr;
    };
    static Parts Build(SetColors* front, SetColors* middle, SetColors* back, engine::Object* fairyBody);
};

}  // namespace ProjectNembra
