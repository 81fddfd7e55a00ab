/*
 * Wraps, averages and compares angles in degrees; MeanAngle works through the shared statics,
 * which each call overwrites.
 */
#include "core/helpers/M.h"

#include <cmath>

namespace ZelkoraAddOns {
namespace {
constexpr float kPi = 3.1415927f;
}

float M::x = 0;
float M::y = 0;
float M::z = 0;

float M::Limit(float value, float min, float max) {
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}

float M::Limit360(float value) {
    if (value < 0) value += 360;
    if (value > 360) value -= 360;
    return value;
}

// Averages the two directions as vectors, not the numbers: 350 and 30 give about 10, where a plain
// mean gives 190.
float M::MeanAngle(float a, float b) {
    const float ra = a * kPi / 180.0f;
    const float rb = b * kPi / 180.0f;
    x = (std::cos(ra) + std::cos(rb)) / 2.0f;
    y = (std::sin(ra) + std::sin(rb)) / 2.0f;
    z = std::atan2(y, x) * 180.0f / kPi;
    return z < 0 ? z + 360.0f : z;
}

// Both distances are measured upward from start, so 0 needs no special case: from 350 to 10 the
// span is 20, and 5 lies 15 along. Start counts as inside, end does not.
bool M::Between(float mid, float start, float end) {
    float along = mid - start;
    if (along < 0) along += 360;
    float span = end - start;
    if (span < 0) span += 360;
    return along < span;
}

}  // namespace ZelkoraAddOns
