#pragma once
// A colour of four 8-bit channels, as images store them.
#include <cstdint>

namespace ZelkoraAddOns {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

}  // namespace ZelkoraAddOns
