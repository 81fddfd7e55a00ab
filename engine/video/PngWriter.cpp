/*
 * Turns premultiplied pixels into straight RGBA bytes, one reused row at a time, and hands each
 * row to libpng. A fatal libpng error while rows are written is logged by the handler, which jumps
 * back into WriteRows and makes it return false. The Job in Write owns the file, the libpng
 * structs and the row, so each later return releases them.
 */
#include "engine/video/PngWriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Straight colour of a premultiplied pixel, rounded to nearest.
void Unpremultiply(uint32_t p, uint8_t* rgba) {
    const uint32_t a = p >> 24;
    uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (a == 0) {
        r = g = b = 0;
    } else if (a != 255) {
        // Adding a / 2 rounds to nearest: r = 64, a = 128 gives 16384 / 128 = 128. The cap covers
        // a channel above its alpha: 120 at a = 100 would give 306.
        r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
        g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
        b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
    }
    rgba[0] = uint8_t(r);
    rgba[1] = uint8_t(g);
    rgba[2] = uint8_t(b);
    rgba[3] = uint8_t(a);
}

void OnPngError(png_structp png, png_const_charp message) {
    Log::Error("PNG: ", message);
    // libpng requires that an error handler not return; this lands at the setjmp in WriteRows.
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Everything the error jump must not skip lives here, outside the function that jumps.
struct Job {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<uint8_t> row;
    ~Job() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

bool WriteRows(Job& job, const uint32_t* pixels, int width, int height, int stride) {
    // The jump skips destructors, so no local here may own anything; y and src are not read after
    // it.
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, job.file);
    png_set_IHDR(job.png, job.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(job.png, job.info);
    for (int y = 0; y < height; ++y) {
        const uint32_t* src = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x) Unpremultiply(src[x], &job.row[size_t(x) * 4]);
        png_write_row(job.png, job.row.data());
    }
    png_write_end(job.png, nullptr);
    return true;
}

}  // namespace

bool PngWriter::Write(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0 || stride < width) {
        Log::Error("PNG: cannot save ", file.string(), ": no pixels");
        return false;
    }
    Job job;
    job.file = std::fopen(file.string().c_str(), "wb");
    if (!job.file) {
        Log::Error("PNG: cannot open ", file.string(), " for writing");
        return false;
    }
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (job.png) job.info = png_create_info_struct(job.png);
    if (!job.png || !job.info) {
        Log::Error("PNG: out of memory saving ", file.string());
        return false;
    }
    job.row.resize(size_t(width) * 4);
    if (!WriteRows(job, pixels, width, height, stride)) {
        Log::Error("PNG: cannot save ", file.string());
        return false;
    }
    // Buffered bytes may fail only now, and ~Job ignores what fclose returns.
    if (std::fflush(job.file) != 0) {
        Log::Error("PNG: cannot finish ", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
