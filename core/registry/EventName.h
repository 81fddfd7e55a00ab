#pragma once
// The game events that have a sound slot in Gaming (see Gaming::SetUpGlobal).
#include <cstdint>

namespace ProjectNembra {

enum class EventName : std::int32_t {
    OnHit = 0,
    OnWin = 1,
    OnLose = 2,
    GameStart = 3,
    GameContinue = 4,
    FairyShow = 5,
    FairyMove = 6,
};

}  // namespace ProjectNembra
