#pragma once
// The rule that decides whether the pulling satellites move the centre. With one
// satellite its pull alone counts; with several, every satellite that does not pull holds
// the centre back with the mean pulling direction, so more than half must pull before it
// moves. When all of them pull, one of them still counts against the others.
//
//     N = 1, p = 1           force k S
//     N >= 2, p <= N / 2     none
//     N >= 2, N / 2 < p < N  force k (2p - N) S
//     N >= 2, p = N          force k (N - 1) S
//     S = (0, 0)             none
//
// N satellites, p of them pulling, S the sum of their directions, k the pull strength.
#include "engine/platform/Math.h"

namespace ProjectNembra {

struct PullRule {
    float negativeCount = 0;
    engine::Vec2 totalNegativeDir;
    engine::Vec2 absoluteDir;
    // The centre is pushed (the pull outweighs the counter-weight).
    bool pushed = false;

    // orbitCount satellites, `pulling` of them pulling with the summed direction totalForceDir.
    // Nothing pulls (pulling < 1) or no satellites at all: not pushed, everything zero.
    static PullRule Apply(int orbitCount, int pulling, engine::Vec2 totalForceDir);
    // The force the push adds to the body: absoluteDir * (speedMultiply * pulling).
    static engine::Vec2 Force(const PullRule& rule, int speedMultiply, int pulling);
};

}  // namespace ProjectNembra
