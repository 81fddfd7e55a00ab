#include "engine/video/detail/UpsampleKernels.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define NEMBRA_UPSAMPLE_AVX2 1
#endif

#include "engine/video/CpuFeatures.h"
#include "engine/video/PixelOps.h"

namespace engine::upsample {
namespace {

#if defined(NEMBRA_UPSAMPLE_AVX2)
// Packs four quarter pixels (twelve floats, r g b each) times gainBgr's (b, g, r) as
// PackRgbSse does, lane by lane; returns how many it packed.
__attribute__((target("avx2"))) int PackRowAvx2(const float* in, uint32_t* out, int n, const float gain[3],
                                                uint32_t& found) {
    const __m128 g0 = _mm_setr_ps(gain[0], gain[1], gain[2], gain[0]);
    const __m128 g1 = _mm_setr_ps(gain[1], gain[2], gain[0], gain[1]);
    const __m128 g2 = _mm_setr_ps(gain[2], gain[0], gain[1], gain[2]);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), c255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    // Bytes r0 g0 b0 r1 g1 b1 r2 g2 b2 r3 g3 b3 to b g r 0 per pixel.
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    auto channel = [&](__m128 v, __m128 g) {
        v = _mm_min_ps(_mm_max_ps(_mm_mul_ps(v, g), zero), one);
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, c255), half));
    };
    __m128i any = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const float* p = in + x * 3;
        const __m128i i0 = channel(_mm_loadu_ps(p), g0), i1 = channel(_mm_loadu_ps(p + 4), g1);
        const __m128i i2 = channel(_mm_loadu_ps(p + 8), g2);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(i0, i1), _mm_packs_epi32(i2, i2));
        const __m128i px = _mm_shuffle_epi8(bytes, order);
        any = _mm_or_si128(any, px);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), px);
    }
    if (!_mm_testz_si128(any, any)) found = 1;
    return x;
}
#endif

#if defined(NEMBRA_UPSAMPLE_AVX2)

// The frame pixels between quarter pixels q and q + 1 for two q at a time (eight pixels),
// the same sums as the four-pixel path; returns the q it stopped at.
// Byte pairs (128 - w / 2, w / 2) for two pixels, repeated over each channel and both lanes.
__attribute__((target("avx2"))) __m256i WeightPairs(int w0, int w1) {
    const char a0 = static_cast<char>(128 - w0 / 2), b0 = static_cast<char>(w0 / 2);
    const char a1 = static_cast<char>(128 - w1 / 2), b1 = static_cast<char>(w1 / 2);
    return _mm256_setr_epi8(a0, b0, a0, b0, a0, b0, a0, b0, a1, b1, a1, b1, a1, b1, a1, b1, a0, b0, a0, b0, a0, b0, a0,
                            b0, a1, b1, a1, b1, a1, b1, a1, b1);
}

__attribute__((target("avx2"))) int AddRowAvx2(uint32_t* row, const uint32_t* mix, int qw, int w) {
    // Lerp(l, r, w) = (l * (256 - w) + r * w) >> 8 = (l * (128 - w / 2) + r * (w / 2)) >> 7 for
    // the even weights here: byte pairs (l, r) of each channel times weight pairs, summed in
    // one step (at most 255 * 128, so nothing saturates).
    const __m256i wLo = WeightPairs(32, 96), wHi = WeightPairs(160, 224);
    // Within the first 128-bit lane the channels of (q, q + 1) side by side, within the
    // second those of (q + 1, q + 2).
    const __m256i interleave = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 0, 4, 1, 5, 2, 6, 3, 7, 4, 8, 5, 9, 6, 10, 7,
                                                11, 4, 8, 5, 9, 6, 10, 7, 11);
    const __m256i firstThree = _mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0);
    int q = 0;
    // mix[q + 3] is read too: it stays within the row while q + 3 < qw.
    for (; q + 3 < qw && 4 * q + 10 <= w; q += 2) {
        const __m256i m = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mix + q)));
        if (_mm256_testz_si256(m, firstThree)) continue;  // q, q + 1 and q + 2 all clear
        const __m256i lr = _mm256_shuffle_epi8(m, interleave);
        // Within each 128-bit lane: pixels 0-1 (and 4-5) low, 2-3 (and 6-7) high.
        const __m256i lo = _mm256_srli_epi16(_mm256_maddubs_epi16(lr, wLo), 7);
        const __m256i hi = _mm256_srli_epi16(_mm256_maddubs_epi16(lr, wHi), 7);
        __m256i* dst = reinterpret_cast<__m256i*>(row + 4 * q + 2);
        _mm256_storeu_si256(dst, _mm256_adds_epu8(_mm256_loadu_si256(dst), _mm256_packus_epi16(lo, hi)));
    }
    return q;
}

// LerpRows eight quarter pixels at a time, lane by lane the same sums; returns the q it
// stopped at, with `any` set when an out[q] so far is not zero.
__attribute__((target("avx2"))) int LerpRowsAvx2(const uint32_t* a, const uint32_t* b, uint32_t wy, uint32_t* out,
                                                 int n, bool& any) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i fb = _mm256_set1_epi16(static_cast<short>(wy)), fa = _mm256_set1_epi16(static_cast<short>(256 - wy));
    __m256i anyV = zero;
    int q = 0;
    for (; q + 8 <= n; q += 8) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + q));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + q));
        const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(va, zero), fa),
                                                              _mm256_mullo_epi16(_mm256_unpacklo_epi8(vb, zero), fb)),
                                             8);
        const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(va, zero), fa),
                                                              _mm256_mullo_epi16(_mm256_unpackhi_epi8(vb, zero), fb)),
                                             8);
        const __m256i r = _mm256_packus_epi16(lo, hi);
        anyV = _mm256_or_si256(anyV, r);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + q), r);
    }
    any = !_mm256_testz_si256(anyV, anyV);
    return q;
}
#endif

#if defined(__SSE2__)
// PackRgb without the alpha byte, gain given as (b, g, r, 0).
inline uint32_t PackRgbSse(const float* c, __m128 gainBgr) {
    __m128 v = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c)));  // r g 0 0
    v = _mm_movelh_ps(v, _mm_load_ss(c + 2));                                           // r g b 0
    v = _mm_mul_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 1, 2)), gainBgr);             // b g r 0
    v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(i, i), _mm_setzero_si128());
    return static_cast<uint32_t>(_mm_cvtsi128_si32(bytes)) & 0x00FFFFFFu;
}
#endif

#if defined(__SSE2__)
// The four frame pixels between two neighbouring quarter pixels l and r: Lerp(l, r, w) for
// w = 32, 96, 160 and 224, all channels at once.
inline __m128i Quarter4(uint32_t l, uint32_t r) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i l16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(l)), zero);
    const __m128i r16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(r)), zero);
    const __m128i w01 = _mm_set_epi16(96, 96, 96, 96, 32, 32, 32, 32);
    const __m128i w23 = _mm_set_epi16(224, 224, 224, 224, 160, 160, 160, 160);
    const __m128i c256 = _mm_set1_epi16(256);
    const __m128i p01 =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(l16, _mm_sub_epi16(c256, w01)), _mm_mullo_epi16(r16, w01)), 8);
    const __m128i p23 =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(l16, _mm_sub_epi16(c256, w23)), _mm_mullo_epi16(r16, w23)), 8);
    return _mm_packus_epi16(p01, p23);
}
#endif

}  // namespace

uint32_t PackRgb(const float* c, const float gain[3]) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (255u << 24) | (ch(c[0] * gain[0]) << 16) | (ch(c[1] * gain[1]) << 8) | ch(c[2] * gain[2]);
}

uint32_t PackRow(const float* in, uint32_t* out, int n, const float gain[3], bool avx2) {
    uint32_t found = 0;
    int x = 0;
#if defined(NEMBRA_UPSAMPLE_AVX2)
    if (avx2 && CpuHasAvx2()) x = PackRowAvx2(in, out, n, gain, found);
#endif
#if defined(__SSE2__)
    const __m128 gainBgr = _mm_setr_ps(gain[2], gain[1], gain[0], 0.0f);
#endif
    for (; x < n; ++x) {
#if defined(__SSE2__)
        out[x] = PackRgbSse(in + x * 3, gainBgr);
#else
        out[x] = PackRgb(in + x * 3, gain) & 0x00FFFFFFu;
#endif
        found |= out[x];
    }
    return found;
}

bool LerpRows(const uint32_t* a, const uint32_t* b, uint32_t wy, uint32_t* out, int n, bool avx2) {
    int q = 0;
    uint32_t any = 0;
#if defined(NEMBRA_UPSAMPLE_AVX2)
    bool anyAvx = false;
    if (avx2 && CpuHasAvx2()) q = LerpRowsAvx2(a, b, wy, out, n, anyAvx);
    any = anyAvx ? 1u : 0u;
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i fb = _mm_set1_epi16(static_cast<short>(wy)), fa = _mm_set1_epi16(static_cast<short>(256 - wy));
    __m128i anyV = zero;
    for (; q + 4 <= n; q += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + q));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + q));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), fa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), fb)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), fa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), fb)),
                                          8);
        const __m128i r = _mm_packus_epi16(lo, hi);
        anyV = _mm_or_si128(anyV, r);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + q), r);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(anyV, zero)) != 0xFFFF) any = 1;
#endif
    for (; q < n; ++q) {
        out[q] = pixel::Lerp(a[q], b[q], wy);
        any |= out[q];
    }
    return any != 0;
}

void AddRow(uint32_t* row, const uint32_t* mix, int qw, int w, bool avx2) {
    auto add = [&](int x, uint32_t s) {
        if (x < w && s) row[x] = pixel::AddSaturate(row[x], s);
    };
    add(0, mix[0]);
    add(1, mix[0]);
    int q = 0;
#if defined(NEMBRA_UPSAMPLE_AVX2)
    if (avx2 && CpuHasAvx2()) q = AddRowAvx2(row, mix, qw, w);
#endif
    for (; q + 1 < qw; ++q) {
        const uint32_t l = mix[q], r = mix[q + 1];
        if ((l | r) == 0) continue;
        const int x = 4 * q + 2;
#if defined(__SSE2__)
        if (x + 4 <= w) {
            __m128i* dst = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(dst, _mm_adds_epu8(_mm_loadu_si128(dst), Quarter4(l, r)));
            continue;
        }
#endif
        add(x, pixel::Lerp(l, r, 32));
        add(x + 1, pixel::Lerp(l, r, 96));
        add(x + 2, pixel::Lerp(l, r, 160));
        add(x + 3, pixel::Lerp(l, r, 224));
    }
    for (int x = 4 * (qw - 1) + 2; x < w; ++x) add(x, mix[qw - 1]);
}

void ReplaceRow(uint32_t* row, const uint32_t* mix, int qw, int w) {
    auto put = [&](int x, uint32_t s) {
        if (x < w) row[x] = (row[x] & 0xFF000000u) | (s & 0x00FFFFFFu);
    };
    put(0, mix[0]);
    put(1, mix[0]);
    for (int q = 0; q + 1 < qw; ++q) {
        const uint32_t l = mix[q], r = mix[q + 1];
        const int x = 4 * q + 2;
#if defined(__SSE2__)
        if (x + 4 <= w) {
            const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            __m128i* dst = reinterpret_cast<__m128i*>(row + x);
            const __m128i d = _mm_loadu_si128(dst);
            _mm_storeu_si128(dst,
                             _mm_or_si128(_mm_and_si128(d, alphaMask), _mm_andnot_si128(alphaMask, Quarter4(l, r))));
            continue;
        }
#endif
        put(x, pixel::Lerp(l, r, 32));
        put(x + 1, pixel::Lerp(l, r, 96));
        put(x + 2, pixel::Lerp(l, r, 160));
        put(x + 3, pixel::Lerp(l, r, 224));
    }
    for (int x = 4 * (qw - 1) + 2; x < w; ++x) put(x, mix[qw - 1]);
}

}  // namespace engine::upsample
