#pragma once
// The scenes the game builds in code: "MainMenu", "SoundScene" and "Level1" .. "Level13".
// Register adds their builders to the scene manager and connects the level flow's hooks
// to the level banner and the level painter where nothing has connected them yet.
namespace ProjectNembra {

class GameScenes {
public:
    static void Register();
    // Fills the empty hooks of PlayHooks that lead to the banner and the painter.
    static void ConnectHooks();
};

}  // namespace ProjectNembra
