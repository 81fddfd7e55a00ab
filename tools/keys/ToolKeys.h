#pragma once
// Keys held down, for the authoring and debug components that act while a key is held (the
// engine's input reports presses only). Whoever runs the tools feeds presses and releases;
// a press of an arrow key reported by the engine's input counts as held for that frame.
namespace ProjectNembra {

enum class ToolKey { Left, Right, A, S, D, Count };

class ToolKeys {
public:
    static void Press(ToolKey key);
    static void Release(ToolKey key);
    static bool IsHeld(ToolKey key);
    static void Reset();
};

}  // namespace ProjectNembra
