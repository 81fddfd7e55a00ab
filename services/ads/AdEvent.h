#pragma once
// The events a rewarded video reports to its listener, with the error record that comes
// with each (filled for AdError only).
#include <cstdint>
#include <string>

namespace ProjectNembra {

enum class AdEvent : std::int32_t { AdError = -1, AdOpened = 1001, AdClosed = 1002, AdReward = 2001 };

struct AdErrorRecord {
    std::int32_t code = 0;
    std::string message;
};

}  // namespace ProjectNembra
