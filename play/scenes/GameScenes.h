#pragma once
// The scenes the game builds in code: "MainMenu", "SoundScene" and "Level1" .. "Level13".
// Register adds their builders to the scene manager.
namespace ProjectNembra {

class GameScenes {
public:
    static void Register();
};

}  // namespace ProjectNembra
