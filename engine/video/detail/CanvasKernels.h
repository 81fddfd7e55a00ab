#pragma once
// Internal to the canvas: the loops its fills and images spend their time in. Each has an
// SSE2 path and, where it pays, an AVX2 one chosen at run time (CpuFeatures.h;
// NEMBRA_NO_AVX2=1 keeps to SSE2). Every path gives exactly the same pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define NEMBRA_CANVAS_AVX2 1
#endif

#include "engine/video/CpuFeatures.h"
#include "engine/video/PixelOps.h"

namespace engine::canvas {

// n copies of v from p on.
void Fill32(uint32_t* p, size_t n, uint32_t v);

// One premultiplied colour laid over n pixels from p on, as the image paths lay a sampled
// colour: over the pixel (alpha) or added to it with saturation, in the same 16-bit lanes,
// so that a plain region gives the pixels its bilinear span would.
void BlendSpanSse2(uint32_t* p, size_t n, uint32_t c, bool alpha);
#if defined(NEMBRA_CANVAS_AVX2)
__attribute__((target("avx2"))) void BlendSpanAvx2(uint32_t* p, size_t n, uint32_t c, bool alpha);
#endif
inline void BlendSpan(uint32_t* p, size_t n, uint32_t c, bool alpha) {
    if (c == 0) return;  // clear over anything, or added to it, changes nothing
    if (alpha && (c >> 24) == 255) {
        Fill32(p, n, c);
        return;
    }
#if defined(NEMBRA_CANVAS_AVX2)
    if (n >= 8 && CpuHasAvx2()) {
        BlendSpanAvx2(p, n, c, alpha);
        return;
    }
#endif
    BlendSpanSse2(p, n, c, alpha);
}

// The first index in [j, limit) whose cell is not zero, or limit.
inline int SkipZeros(const float* acc, int j, int limit) {
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps();
    for (; j + 16 <= limit; j += 16) {
        const __m128 any = _mm_or_ps(_mm_or_ps(_mm_loadu_ps(acc + j), _mm_loadu_ps(acc + j + 4)),
                                     _mm_or_ps(_mm_loadu_ps(acc + j + 8), _mm_loadu_ps(acc + j + 12)));
        // -0.0 counts as zero too: clear the sign bits before the test.
        const __m128i bits = _mm_slli_epi32(_mm_castps_si128(any), 1);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(bits, _mm_setzero_si128())) != 0xFFFF) break;
    }
    for (; j + 4 <= limit; j += 4) {
        const int mask = _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(acc + j), zero));
        if (mask != 0xF) return j + __builtin_ctz(~mask & 0xF);
    }
#endif
    while (j < limit && acc[j] == 0.0f) ++j;
    return j;
}

// The next 16.16 texel position along a row. The step wraps instead of overflowing: past a
// span's last column, where nothing is sampled any more, a step of many texels (an image
// drawn far smaller than a pixel) can leave the 16.16 range, as it does in the AVX2 lanes.
inline int32_t StepFixed(int32_t position, int32_t step) {
    return static_cast<int32_t>(static_cast<uint32_t>(position) + static_cast<uint32_t>(step));
}

// What the image paths need for the coverage of the columns outside [inS, inE).
struct SpanEdges {
    int inS, inE;
    float ua, uRow, vb, vRow;  // u = ua * (x + 0.5) + uRow, v likewise
    float gu, gv;              // already kept above 1e-12
};

// Coverage 0..256 of column x, one of those outside the inner run.
inline uint32_t EdgeCoverage(int x, const SpanEdges& e) {
    const float pxc = x + 0.5f;
    const float u = e.ua * pxc + e.uRow, v = e.vb * pxc + e.vRow;
    const float cu = std::clamp(std::min(u, 1.0f - u) / e.gu + 0.5f, 0.0f, 1.0f);
    const float cv = std::clamp(std::min(v, 1.0f - v) / e.gv + 0.5f, 0.0f, 1.0f);
    return static_cast<uint32_t>(cu * cv * 256.0f + 0.5f);
}

#if defined(__SSE2__)
// The bilinear image span [x, xe) of one row: sample, tint, edge coverage and blend. fs and
// ft are the 16.16 texel position at x, dfs and dft its step per column; texels come from
// the region [rx0, rx1) x [ry0, ry1) of a texture texW texels wide, and positions less than
// innerW and innerH past its corner need no clamping. One pixel at a time in 16-bit lanes.
void BilinearSpanSse2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft, int32_t dfs, int32_t dft,
                      const uint32_t* tex, int texW, int rx0, int rx1, int ry0, int ry1, unsigned innerW,
                      unsigned innerH, const pixel::Tint& tint, bool plainTint, bool alpha, const SpanEdges& edge);
#if defined(NEMBRA_CANVAS_AVX2)
// The same, eight pixels at a time, with the same integer arithmetic (and float edge
// coverage), so both give the same pixels. Only where the processor has AVX2.
__attribute__((target("avx2"))) void BilinearSpanAvx2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft, int32_t dfs,
                                                      int32_t dft, const uint32_t* tex, int texW, int rx0, int rx1,
                                                      int ry0, int ry1, unsigned innerW, unsigned innerH,
                                                      const pixel::Tint& tint, bool plainTint, bool alpha,
                                                      const SpanEdges& edge);
#endif

#if defined(NEMBRA_CANVAS_AVX2)
// The same for a span drawn one texel to a pixel, texel centres on pixel centres (dfs one
// texel, dft zero, no fraction in fs or ft): each pixel takes its own texel unmixed.
__attribute__((target("avx2"))) void AlignedSpanAvx2(uint32_t* row, int x, int xe, int32_t fs, int32_t ft,
                                                     const uint32_t* tex, int texW, int rx0, int rx1, int ry0, int ry1,
                                                     unsigned innerW, unsigned innerH, const pixel::Tint& tint,
                                                     bool plainTint, bool alpha, const SpanEdges& edge);
#endif

inline void BilinearSpan(uint32_t* row, int x, int xe, int32_t fs, int32_t ft, int32_t dfs, int32_t dft,
                         const uint32_t* tex, int texW, int rx0, int rx1, int ry0, int ry1, unsigned innerW,
                         unsigned innerH, const pixel::Tint& tint, bool plainTint, bool alpha, const SpanEdges& edge) {
#if defined(NEMBRA_CANVAS_AVX2)
    if (CpuHasAvx2() && xe - x >= 8 && dfs == 0x10000 && dft == 0 && ((fs | ft) & 0xFF00) == 0) {
        AlignedSpanAvx2(row, x, xe, fs, ft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint, plainTint, alpha,
                        edge);
        return;
    }
    if (CpuHasAvx2() && xe - x >= 4) {
        BilinearSpanAvx2(row, x, xe, fs, ft, dfs, dft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint, plainTint,
                         alpha, edge);
        return;
    }
#endif
    BilinearSpanSse2(row, x, xe, fs, ft, dfs, dft, tex, texW, rx0, rx1, ry0, ry1, innerW, innerH, tint, plainTint,
                     alpha, edge);
}
#endif

}  // namespace engine::canvas
