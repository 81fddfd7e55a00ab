#pragma once
// Counters of the stored values grow by a step and stop at the ends of int32 instead of
// wrapping round (an attempt counter at 2147483647 stays there).
#include <cstdint>
#include <limits>

namespace ZelkoraAddOns {

constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int32_t step) {
    const std::int64_t sum = std::int64_t{value} + step;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace ZelkoraAddOns
