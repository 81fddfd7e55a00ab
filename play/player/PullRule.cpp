/*
 * Works out the net pull on the centre as a direction, a verdict and a force.
 */
#include "play/player/PullRule.h"

namespace ProjectNembra {

PullRule PullRule::Apply(int orbitCount, int pulling, engine::Vec2 totalForceDir) {
    PullRule r;
    if (pulling < 1 || orbitCount < 1) return r;
    // The last term is 1 only when every satellite pulls.
    r.negativeCount = orbitCount == 1 ? 0.0f : static_cast<float>(orbitCount - pulling + pulling / orbitCount);
    // With N = 3 and p = 2, negativeCount is 1, this is -S / 2, absoluteDir is S / 2 and the force
    // is k S.
    r.totalNegativeDir = -totalForceDir / static_cast<float>(pulling) * r.negativeCount;
    r.absoluteDir = totalForceDir + r.totalNegativeDir;
    r.pushed = totalForceDir.SqrLength() > r.totalNegativeDir.SqrLength();
    return r;
}

// Does not look at pushed: for N = 4 and p = 1, absoluteDir is -2 S, so callers must check pushed
// first.
engine::Vec2 PullRule::Force(const PullRule& rule, int speedMultiply, int pulling) {
    return rule.absoluteDir * static_cast<float>(speedMultiply * pulling);
}

}  // namespace ProjectNembra
