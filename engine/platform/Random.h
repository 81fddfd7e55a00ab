#pragma once
// The one seedable source of random numbers.
#include <cstdint>

#include "engine/platform/Math.h"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    // A colour of uniform random hue, saturation and value in 0..1, alpha 1.
    static Color ColorHSV();
};

}  // namespace engine
