#include "engine/video/detail/BloomKernels.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define NEMBRA_BLOOM_AVX2 1
#endif

namespace engine::bloom {
namespace {

#if defined(NEMBRA_BLOOM_AVX2)
// The bright part of eight quarter pixels at a time along a quarter row (see
// BrightRow), from qx on while the eight and the next one lie in the row and their
// frame pixels up to 4 qx + 31 in both rows; returns the qx it stopped at. The same integer
// sums and float steps, lane by lane, as the four-at-a-time path; eight pixels whose sums
// all stay under darkBelow (when above 0) are +0 without the float steps.
__attribute__((target("avx2"))) int BrightRowAvx2(const uint32_t* r0, const uint32_t* r1, float* out, int qx, int qw,
                                                  int w, float threshold, float knee, int darkBelow, bool& any) {
    // Within each 128-bit lane (the four frame pixels of one quarter pixel): the channels of
    // its middle two pixels side by side, which one multiply-add step sums.
    const __m256i middle = _mm256_setr_epi8(4, 8, 5, 9, 6, 10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 8, 5, 9, 6,
                                            10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i ones = _mm256_set1_epi8(1), low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i below = _mm256_set1_epi16(static_cast<short>(darkBelow - 1));
    const __m256 scale = _mm256_set1_ps(0.25f * kInv255), thr = _mm256_set1_ps(threshold), kn = _mm256_set1_ps(knee);
    const __m256 twoKnee = _mm256_set1_ps(2.0f * knee), fourKnee = _mm256_set1_ps(4.0f * knee);
    const __m256 tiny = _mm256_set1_ps(1e-4f), zero = _mm256_setzero_ps();
    const bool darkTest = darkBelow > 0;
    __m256 kept = zero;  // the bits of every part kept
    for (; qx + 8 < qw && (qx + 7) * kFactor + 3 <= w - 1; qx += 8) {
        // Sums of quarter pixels qx + 2j (low lane) and qx + 2j + 1 (high lane): b g r in
        // the first three 16-bit words.
        __m256i s[4];
        __m256i lit = _mm256_setzero_si256();
        for (int j = 0; j < 4; ++j) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + 4 * (qx + 2 * j)));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + 4 * (qx + 2 * j)));
            s[j] = _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_shuffle_epi8(a, middle), ones),
                                    _mm256_maddubs_epi16(_mm256_shuffle_epi8(b, middle), ones));
            lit = _mm256_or_si256(lit, _mm256_cmpgt_epi16(s[j], below));
        }
        float* o = out + qx * 3;
        if (darkTest && _mm256_testz_si256(lit, lit)) {
            _mm256_storeu_ps(o, zero);
            _mm256_storeu_ps(o + 8, zero);
            _mm256_storeu_ps(o + 16, zero);
            continue;
        }
        // Lanes of the planes below: quarter pixels 0 2 4 6 | 1 3 5 7 (from qx).
        const __m256i t01 = _mm256_unpacklo_epi32(s[0], s[1]), t23 = _mm256_unpacklo_epi32(s[2], s[3]);
        const __m256i bg = _mm256_unpacklo_epi64(t01, t23), rr = _mm256_unpackhi_epi64(t01, t23);
        const __m256 bl = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(bg, low16)), scale);
        const __m256 gr = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(bg, 16)), scale);
        const __m256 rd = _mm256_mul_ps(_mm256_cvtepi32_ps(rr), scale);
        const __m256 br = _mm256_max_ps(bl, _mm256_max_ps(gr, rd));
        const __m256 over = _mm256_sub_ps(br, thr);
        const __m256 t = _mm256_add_ps(over, kn);
        const __m256 keep = _mm256_cmp_ps(t, zero, _CMP_GT_OQ);
        __m256 p0 = zero, p1 = zero, p2 = zero, p3 = zero;
        if (_mm256_movemask_ps(keep) != 0) {
            __m256 soft = _mm256_min_ps(_mm256_max_ps(t, zero), twoKnee);
            soft = _mm256_div_ps(_mm256_mul_ps(soft, soft), fourKnee);
            const __m256 f = _mm256_div_ps(_mm256_max_ps(over, soft), _mm256_max_ps(tiny, br));
            const __m256 g = _mm256_and_ps(keep, _mm256_max_ps(f, zero));
            p0 = _mm256_mul_ps(rd, g);
            p1 = _mm256_mul_ps(gr, g);
            p2 = _mm256_mul_ps(bl, g);
            kept = _mm256_or_ps(kept, _mm256_or_ps(p0, _mm256_or_ps(p1, p2)));
        }
        // Per lane: r g b of each, one after the other.
        const __m256 u0 = _mm256_unpacklo_ps(p0, p1), u1 = _mm256_unpackhi_ps(p0, p1);
        const __m256 u2 = _mm256_unpacklo_ps(p2, p3), u3 = _mm256_unpackhi_ps(p2, p3);
        p0 = _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(1, 0, 1, 0));
        p1 = _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(3, 2, 3, 2));
        p2 = _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(1, 0, 1, 0));
        p3 = _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(3, 2, 3, 2));
        // Each store of four runs one float into the next quarter pixel, written after it.
        _mm_storeu_ps(o, _mm256_castps256_ps128(p0));
        _mm_storeu_ps(o + 3, _mm256_extractf128_ps(p0, 1));
        _mm_storeu_ps(o + 6, _mm256_castps256_ps128(p1));
        _mm_storeu_ps(o + 9, _mm256_extractf128_ps(p1, 1));
        _mm_storeu_ps(o + 12, _mm256_castps256_ps128(p2));
        _mm_storeu_ps(o + 15, _mm256_extractf128_ps(p2, 1));
        _mm_storeu_ps(o + 18, _mm256_castps256_ps128(p3));
        _mm_storeu_ps(o + 21, _mm256_extractf128_ps(p3, 1));
    }
    const __m256i keptBits = _mm256_castps_si256(kept);
    any = any || !_mm256_testz_si256(keptBits, keptBits);
    return qx;
}
#endif

}  // namespace

int LeastBrightSum(float threshold, float knee) {
#if defined(__SSE2__)
    const auto bright = [&](int sum) {
        const __m128 v = _mm_mul_ps(_mm_cvtepi32_ps(_mm_set1_epi32(sum)), _mm_set1_ps(0.25f * kInv255));
        const __m128 t = _mm_add_ps(_mm_sub_ps(v, _mm_set1_ps(threshold)), _mm_set1_ps(knee));
        return (_mm_movemask_ps(_mm_cmpgt_ps(t, _mm_setzero_ps())) & 1) != 0;
    };
    if (bright(0) || !bright(1020)) return 0;
    int lo = 0, hi = 1020;  // dark at lo, bright at hi
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (bright(mid) ? hi : lo) = mid;
    }
    return hi;
#else
    (void)threshold;
    (void)knee;
    return 0;
#endif
}

bool BrightRow(const uint32_t* r0, const uint32_t* r1, float* out, int qw, int w, float threshold, float knee,
               int darkBelow, Path path) {
    int qx = 0;
    bool any = false;
#if defined(NEMBRA_BLOOM_AVX2)
    if (path == Path::Best && CpuHasAvx2()) qx = BrightRowAvx2(r0, r1, out, qx, qw, w, threshold, knee, darkBelow, any);
#else
    (void)darkBelow;
#endif
#if defined(__SSE2__)
    // Four quarter pixels at a time, their channels side by side across the lanes for the
    // knee; the last of the four leaves a quarter pixel after it for the loop below.
    const __m128 thr = _mm_set1_ps(threshold), kn = _mm_set1_ps(knee), twoKnee = _mm_set1_ps(2.0f * knee);
    const __m128 fourKnee = _mm_set1_ps(4.0f * knee), tiny = _mm_set1_ps(1e-4f), zeroF = _mm_setzero_ps();
    __m128 kept = zeroF;  // the bits of every part kept
    for (; path != Path::Plain && qx + 4 < qw && (qx + 3) * kFactor + 2 <= w - 1; qx += 4) {
        __m128 bl = QuarterSse2(r0, r1, qx), gr = QuarterSse2(r0, r1, qx + 1), rd = QuarterSse2(r0, r1, qx + 2),
               al = QuarterSse2(r0, r1, qx + 3);
        _MM_TRANSPOSE4_PS(bl, gr, rd, al);  // blue, green, red, alpha of the four
        const __m128 br = _mm_max_ps(bl, _mm_max_ps(gr, rd));
        const __m128 over = _mm_sub_ps(br, thr);
        const __m128 t = _mm_add_ps(over, kn);
        const __m128 keep = _mm_cmpgt_ps(t, zeroF);
        if (_mm_movemask_ps(keep) == 0) {
            // All four below the knee: each keeps +0, as the sums below would give.
            for (int i = 0; i < 12; i += 4) _mm_storeu_ps(out + qx * 3 + i, zeroF);
            continue;
        }
        __m128 soft = _mm_min_ps(_mm_max_ps(t, zeroF), twoKnee);
        soft = _mm_div_ps(_mm_mul_ps(soft, soft), fourKnee);
        const __m128 f = _mm_div_ps(_mm_max_ps(over, soft), _mm_max_ps(tiny, br));
        const __m128 g = _mm_and_ps(keep, _mm_max_ps(f, zeroF));
        __m128 p0 = _mm_mul_ps(rd, g), p1 = _mm_mul_ps(gr, g), p2 = _mm_mul_ps(bl, g), p3 = zeroF;
        kept = _mm_or_ps(kept, _mm_or_ps(p0, _mm_or_ps(p1, p2)));
        _MM_TRANSPOSE4_PS(p0, p1, p2, p3);  // r g b of each, one after the other
        // Each store of four runs one float into the next quarter pixel, written after it.
        _mm_storeu_ps(out + qx * 3, p0);
        _mm_storeu_ps(out + qx * 3 + 3, p1);
        _mm_storeu_ps(out + qx * 3 + 6, p2);
        _mm_storeu_ps(out + qx * 3 + 9, p3);
    }
    any = any || _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_castps_si128(kept), _mm_setzero_si128())) != 0xFFFF;
#endif
    for (; qx < qw; ++qx) {
        float rgb[3];
        QuarterRgb(r0, r1, qx, w, rgb);
        BrightPart(rgb, out + qx * 3, threshold, knee);
        any = any || out[qx * 3] != 0.0f || out[qx * 3 + 1] != 0.0f || out[qx * 3 + 2] != 0.0f;
    }
    return any;
}

}  // namespace engine::bloom
