#pragma once
// Writes premultiplied 0xAARRGGBB pixels as an 8-bit RGBA PNG, one row at a time: the
// only extra memory is one row, so saving a frame never copies the frame. The file holds
// straight (not premultiplied) colour, as PNG readers expect.
#include <cstdint>
#include <filesystem>

namespace engine {

class PngWriter {
public:
    // stride: pixels from one row to the next. False and an error line when the file
    // cannot be written.
    static bool Write(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int stride);
};

}  // namespace engine
