/*
 * Turns a list of delays into one sequence that calls fire with each step's index.
 */
#include "lessons/intro/IntroStepSequence.h"

#include <algorithm>
#include <memory>

#include "engine/tween/Tween.h"

namespace ProjectNembra {

engine::SequenceRef IntroStepSequence::Run(const std::vector<float>& delays, std::function<void(int)> fire) {
    engine::SequenceRef sequence = engine::Tween::Sequence();
    auto shared = std::make_shared<std::function<void(int)>>(std::move(fire));
    for (size_t k = 0; k < delays.size(); ++k) {
        // Intervals add up: delays of 0.5 and 7 fire at 0.5 s and 7.5 s. A negative delay counts
        // as 0.
        sequence.AppendInterval(std::max(0.0f, delays[k]));
        sequence.AppendCallback([shared, k] { (*shared)(static_cast<int>(k)); });
    }
    return sequence;
}

}  // namespace ProjectNembra
