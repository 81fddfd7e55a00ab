#pragma once
// Internal to the post effects: the bright part of the glow, taken a quarter row at a time
// from the frame. A quarter pixel is the mean of the 2x2 frame pixels at the middle of its
// 4x4 block (rows r0 and r1 are the block's two middle rows); its bright part is what lies
// above the threshold, with a soft knee. A row has an SSE2 path and an AVX2 one chosen at
// run time (CpuFeatures.h; NEMBRA_NO_AVX2=1 keeps to SSE2) and a plain one for its last
// pixels; every path makes the same sums with the same float steps, so each gives exactly
// the same floats.
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/video/CpuFeatures.h"

namespace engine::bloom {

constexpr int kFactor = 4;  // frame pixels to a quarter pixel, each way
constexpr float kInv255 = 1.0f / 255.0f;

#if defined(__SSE2__)
// The quarter pixel qx as four floats, blue green red alpha (0..1). Reads the 2x2 block with
// one 8-byte load per row: the caller keeps qx * kFactor + 2 inside the row.
inline __m128 QuarterSse2(const uint32_t* r0, const uint32_t* r1, int qx) {
    const __m128i zero = _mm_setzero_si128();
    const int x0 = qx * kFactor + 1;
    const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + x0)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + x0)), zero);
    const __m128i ab = _mm_add_epi16(a, b);
    const __m128i sum = _mm_unpacklo_epi16(_mm_add_epi16(ab, _mm_srli_si128(ab, 8)), zero);  // b g r a
    return _mm_mul_ps(_mm_cvtepi32_ps(sum), _mm_set1_ps(0.25f * kInv255));
}
#endif

// The quarter pixel qx as red green blue (0..1), its block clamped to a row of w pixels.
inline void QuarterRgb(const uint32_t* r0, const uint32_t* r1, int qx, int w, float* rgb) {
    const int x0 = std::min(w - 1, qx * kFactor + 1), x1 = std::min(w - 1, x0 + 1);
    const uint32_t q[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
    uint32_t r = 0, g = 0, b = 0;
    for (uint32_t v : q) {
        r += (v >> 16) & 0xFF;
        g += (v >> 8) & 0xFF;
        b += v & 0xFF;
    }
    rgb[0] = r * (0.25f * kInv255);
    rgb[1] = g * (0.25f * kInv255);
    rgb[2] = b * (0.25f * kInv255);
}

// The bright part of one quarter pixel (rgb): what lies above the threshold, with a soft knee.
inline void BrightPart(const float* q, float* out, float threshold, float knee) {
    const float br = std::max({q[0], q[1], q[2]});
    if (br - threshold + knee <= 0.0f) {
        // Below the knee nothing is kept (the sums below would give +0 too).
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float soft = std::clamp(br - threshold + knee, 0.0f, 2.0f * knee);
    soft = soft * soft / (4.0f * knee);
    const float k = std::max(soft, br - threshold) / std::max(br, 1e-4f);
    for (int c = 0; c < 3; ++c) out[c] = q[c] * std::max(0.0f, k);
}

// The least sum of four channel values (0..1020, as QuarterSse2 adds them) whose quarter
// pixel is not dark, found with the very float steps BrightRow takes; 0 when there is none
// to find (every sum is bright, or the threshold is not a number).
int LeastBrightSum(float threshold, float knee);

// Which of a row's paths to take, for tests; Best is what the processor allows.
enum class Path { Best, Sse2, Plain };

// The bright part of the qw quarter pixels of one quarter row, rgb floats into out, from
// frame rows r0 and r1 of w pixels.
// darkBelow is LeastBrightSum(threshold, knee): quarter pixels whose channel sums all stay
// under it are +0 without the float steps. Returns false when every part is +0.
bool BrightRow(const uint32_t* r0, const uint32_t* r1, float* out, int qw, int w, float threshold, float knee,
               int darkBelow, Path path = Path::Best);

}  // namespace engine::bloom
