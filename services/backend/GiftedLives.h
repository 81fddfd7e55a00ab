#pragma once
// Lives given from outside (a pushed "giveLives" value, the back end's gifted lives): the
// text must be a whole decimal number above 0 that fits in 32 bits; anything else is
// ignored with a log line. Adding goes through Database::TotalLives, which caps at 100, and
// reports how many lives were really added. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

namespace ProjectNembra {

class GiftedLives {
public:
    static constexpr std::int32_t kCap = 100;

    // The gift, or nothing (logged with the source) when the text is not a whole number
    // above 0 within 32 bits.
    static std::optional<std::int32_t> Parse(const std::string& text, const std::string& source);
    // Adds n lives (capped); returns the lives added (0 when already at the cap).
    static std::int32_t Add(std::int32_t n);
};

}  // namespace ProjectNembra
