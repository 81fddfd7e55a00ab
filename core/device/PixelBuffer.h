#pragma once
// An image in memory: width x height pixels, row by row, four bytes each (red, green, blue,
// alpha). Independent of any texture type of the renderer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZelkoraAddOns {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // The pixels the buffer really holds: width x height, or fewer when the bytes run short.
    std::size_t PixelCount() const {
        const std::size_t declared =
            width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
        return declared < rgba.size() / 4 ? declared : rgba.size() / 4;
    }
};

}  // namespace ZelkoraAddOns
