/*
 * Draws every value from one shared generator, so a given seed and order of calls repeat the same
 * sequence.
 */
#include "engine/platform/Random.h"

#include <random>

#include "engine/platform/Hsv.h"

namespace engine {
namespace {
std::mt19937& Source() {
    static std::mt19937 source(20261225u);
    return source;
}
}  // namespace

void Random::InitState(uint32_t seed) { Source().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1; the check above keeps it from
    // underflowing.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Source());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(Source());
}

float Random::Value() { return Range(0.0f, 1.0f); }

Color Random::ColorHSV() {
    // Separate declarators run left to right, which fixes the order of the three draws.
    const float h = Value(), s = Value(), v = Value();
    return HSVToRGB(h, s, v);
}

}  // namespace engine
