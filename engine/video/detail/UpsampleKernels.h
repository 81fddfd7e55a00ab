#pragma once
// Internal to the post effects: the quarter image's colours packed into pixels and scaled
// back up to the frame. Quarter pixel q has its centre at frame x = 4q + 2, so the frame
// pixels 4q + 2 .. 4q + 5 lie between q and q + 1 at the fixed weights 1/8, 3/8, 5/8 and
// 7/8; the first two pixels and those past the last centre take the end values. Each row
// has an SSE2 path and, where it pays, an AVX2 one chosen at run time (CpuFeatures.h;
// NEMBRA_NO_AVX2=1 keeps to SSE2; avx2 false, for tests, too) and a plain one at its ends,
// all giving the same pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::upsample {

// The two quarter rows around frame row y (of a quarter image qh rows high) and the weight
// 0..256 of the second.
struct RowsAround {
    int q0, q1;
    uint32_t w;
};
inline RowsAround RowsAroundFrameRow(int y, int qh) {
    const float fy = (y + 0.5f) / 4 - 0.5f;
    const int q0 = std::clamp(static_cast<int>(std::floor(fy)), 0, qh - 1);
    return {q0, std::min(qh - 1, q0 + 1), static_cast<uint32_t>(std::clamp(fy - q0, 0.0f, 1.0f) * 256.0f)};
}

// A quarter pixel's r g b (0..1) times gain, as an opaque pixel.
uint32_t PackRgb(const float* c, const float gain[3]);
// n quarter pixels (r g b floats one after the other) times gain, as PackRgb packs them
// but with no alpha; returns the bits of all of them (0: all black).
uint32_t PackRow(const float* in, uint32_t* out, int n, const float gain[3], bool avx2 = true);
// out[q] = Lerp(a[q], b[q], wy) for q < n; false when every out[q] is zero.
bool LerpRows(const uint32_t* a, const uint32_t* b, uint32_t wy, uint32_t* out, int n, bool avx2 = true);
// A frame row of w pixels gets the qw quarter pixels of mix scaled up: added with
// saturation, or in place of its colour (its alpha kept).
void AddRow(uint32_t* row, const uint32_t* mix, int qw, int w, bool avx2 = true);
void ReplaceRow(uint32_t* row, const uint32_t* mix, int qw, int w);

}  // namespace engine::upsample
