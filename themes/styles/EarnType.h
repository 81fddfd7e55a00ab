#pragma once
// The earn rule kept with a style. Every style stays selectable whatever its rule.
#include <cstdint>
#include <utility>

namespace ProjectNembra {

enum class EarnType : std::int32_t {
    DEFAULT = 0,
    HIGH_SCORE = 1,
    ATTEMPT = 2,
    PLAYED_SKIN = 3,
    WATCH_VIDEO = 4,
};

// The names assets may use instead of the numbers.
inline constexpr std::pair<const char*, EarnType> kEarnTypeNames[] = {
    {"DEFAULT", EarnType::DEFAULT},         {"HIGH_SCORE", EarnType::HIGH_SCORE},   {"ATTEMPT", EarnType::ATTEMPT},
    {"PLAYED_SKIN", EarnType::PLAYED_SKIN}, {"WATCH_VIDEO", EarnType::WATCH_VIDEO},
};

}  // namespace ProjectNembra
