#pragma once
// The calls the level flow makes into parts of the game that are not built yet. Each hook
// is a slot that the part fills when it exists (a plain function); an empty hook means the
// part is absent and the call does nothing. The level banner and the level painter are
// called directly. Main thread only.
#include <functional>

namespace engine {
class Object;
}

namespace ProjectNembra {

class PlayHooks {
public:
    // Repaints the main menu with the first MainMenuStyle of the loaded scenes; nothing
    // when there is none (MainMenuStyle::UpdateFirst). The main scene's builder fills it;
    // empty, the main menu keeps the colours it was built with.
    static inline std::function<void()> SetMainMenuColors;

    // Collects the active bombs under a level's environment (in hierarchy order) and sets
    // each idle. Filled by the bombs when they exist; until then a level has no bombs to
    // wake.
    static inline std::function<void(engine::Object& environment)> StartBombsIdle;

    // Empties every hook (between tests).
    static void Reset() {
        SetMainMenuColors = nullptr;
        StartBombsIdle = nullptr;
    }
};

}  // namespace ProjectNembra
