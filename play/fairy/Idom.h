#pragma once
// A group of speech lines that the fairy speaks at one of its moves.
#include <vector>

#include "play/fairy/Scenerio.h"

namespace ProjectNembra {

struct Idom {
    // All satellites are let go when the group starts.
    bool StopPulling = true;
    std::vector<Scenerio> list;
};

}  // namespace ProjectNembra
