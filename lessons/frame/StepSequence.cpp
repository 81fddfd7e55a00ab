/*
 * Builds the talk as alternating waits and callbacks on one sequence, so the delays add up: 1, 0
 * and 2 s fire at 1, 1 and 3 s.
 */
#include "lessons/frame/StepSequence.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"

namespace ProjectNembra {

engine::SequenceRef StepSequence::Run(const std::vector<float>& delays, std::function<void(int)> fire) {
    engine::SequenceRef sequence = engine::Tween::Sequence();
    // All callbacks share one function object, so any state that fire carries is common to the
    // steps instead of being copied for each.
    auto shared = std::make_shared<std::function<void(int)>>(std::move(fire));
    for (size_t k = 0; k < delays.size(); ++k) {
        sequence.AppendInterval(std::max(0.0f, delays[k]));
        sequence.AppendCallback([shared, k] { (*shared)(static_cast<int>(k)); });
    }
    sequence.SetUpdate(true);
    return sequence;
}

engine::SequenceRef StepSequence::Run(const std::vector<Scenerio>& steps, std::function<void(int)> fire) {
    std::vector<float> delays;
    delays.reserve(steps.size());
    for (const Scenerio& s : steps) delays.push_back(s.delay);
    return Run(delays, std::move(fire));
}

}  // namespace ProjectNembra
