#pragma once
// What the after-game view's main button does.
namespace ProjectNembra {

enum class AfterGameUIStatus { Win = 0, Lose = 1, Default = 2 };

}  // namespace ProjectNembra
