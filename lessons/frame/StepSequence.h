#pragma once
// The step sequence of a timed talk: a new tween sequence that waits each step's delay in
// turn, so step k fires once the delays of steps 0 to k have passed since the start. Steps
// of delay 0 fire together with the step before them (the first one at the start), in list
// order. Killing the sequence stops the steps not yet fired and its completion; what a
// fired step has started runs on. Real time, bound to no object. The lessons and the intro
// share it.
#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "play/fairy/Scenerio.h"

namespace ProjectNembra {

class StepSequence {
public:
    // fire(k) runs when step k fires; delays below 0 count as 0.
    static engine::SequenceRef Run(const std::vector<float>& delays, std::function<void(int)> fire);
    // The same from the steps' delays.
    static engine::SequenceRef Run(const std::vector<Scenerio>& steps, std::function<void(int)> fire);
};

}  // namespace ProjectNembra
