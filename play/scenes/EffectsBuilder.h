#pragma once
// Builds a level's effects: the player's one-kill and death bursts (particle players the
// player plays at a lost satellite and at its death), and the parallax of the background
// layers (the back layer lags the camera most, the front layer least).
namespace engine {
class Object;
}

namespace ProjectNembra {

class PlayerController;
class SetColors;

class EffectsBuilder {
public:
    static void Build(engine::Object& root, PlayerController& player, SetColors* front, SetColors* middle,
                      SetColors* back);
};

}  // namespace ProjectNembra
