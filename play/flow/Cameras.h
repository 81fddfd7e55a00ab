#pragma once
// Where the level flow finds the main scene's camera (set by GameManager when it wakes).
#include "play/flow/CameraView.h"

namespace ProjectNembra {

class Cameras {
public:
    static inline CameraView MainMenu;
    static void Reset() { MainMenu = {}; }
};

}  // namespace ProjectNembra
