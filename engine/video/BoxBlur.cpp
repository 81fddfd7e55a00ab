#include "engine/video/BoxBlur.h"

#include <bit>
#include <cstdint>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define NEMBRA_BOXBLUR_AVX2 1
#endif

#include "engine/video/CpuFeatures.h"

namespace engine {
namespace {
#if defined(NEMBRA_BOXBLUR_AVX2)
// One row of DownRow, eight columns at a time with the same sums; returns the column it
// stopped at.
__attribute__((target("avx2"))) int DownRowAvx2(float* d, float* sm, const float* a, const float* b, int n, float k) {
    const __m256 kv = _mm256_set1_ps(k);
    int e = 0;
    for (; e + 8 <= n; e += 8) {
        const __m256 sv = _mm256_loadu_ps(sm + e);
        _mm256_storeu_ps(d + e, _mm256_mul_ps(sv, kv));
        _mm256_storeu_ps(sm + e, _mm256_add_ps(sv, _mm256_sub_ps(_mm256_loadu_ps(a + e), _mm256_loadu_ps(b + e))));
    }
    return e;
}
#endif
}  // namespace

bool BoxBlur::AllZero(const float* p, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
    for (; i < n; ++i)
        if (std::bit_cast<uint32_t>(p[i]) != 0) return false;
    return true;
}

void BoxBlur::Pass(const float* src, float* dst, int n, int stride, int radius) {
    if (radius <= 0 || n <= 1) {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) dst[i * stride + c] = src[i * stride + c];
        return;
    }
    const float k = 1.0f / static_cast<float>(2 * radius + 1);
    auto at = [&](int i) { return src + std::clamp(i, 0, n - 1) * stride; };
    float s0 = 0, s1 = 0, s2 = 0;
    for (int i = -radius; i <= radius; ++i) {
        const float* p = at(i);
        s0 += p[0];
        s1 += p[1];
        s2 += p[2];
    }
    for (int i = 0; i < n; ++i) {
        float* d = dst + i * stride;
        d[0] = s0 * k;
        d[1] = s1 * k;
        d[2] = s2 * k;
        const int in = i + radius + 1, out = i - radius;
        const float* a = in < n ? src + in * stride : src + (n - 1) * stride;
        const float* b = out >= 0 ? src + out * stride : src;
        s0 += a[0] - b[0];
        s1 += a[1] - b[1];
        s2 += a[2] - b[2];
    }
}

void BoxBlur::DownRow(float* d, float* sm, const float* a, const float* b, int n, float k) {
    int e = 0;
#if defined(NEMBRA_BOXBLUR_AVX2)
    if (CpuHasAvx2()) e = DownRowAvx2(d, sm, a, b, n, k);
#endif
#if defined(__SSE2__)
    const __m128 kv = _mm_set1_ps(k);
    for (; e + 4 <= n; e += 4) {
        const __m128 sv = _mm_loadu_ps(sm + e);
        _mm_storeu_ps(d + e, _mm_mul_ps(sv, kv));
        _mm_storeu_ps(sm + e, _mm_add_ps(sv, _mm_sub_ps(_mm_loadu_ps(a + e), _mm_loadu_ps(b + e))));
    }
#endif
    for (; e < n; ++e) {
        d[e] = sm[e] * k;
        sm[e] += a[e] - b[e];
    }
}

void BoxBlur::DownPass::Begin(int rows, int n, int radius, int inZeroRows) {
    rows_ = rows;
    n_ = n;
    r_ = radius;
    k_ = 1.0f / static_cast<float>(2 * radius + 1);
    start_ = std::clamp(inZeroRows - radius - 1, 0, rows);
    zeroRows_ = std::clamp(inZeroRows - radius, 0, rows);
    next_ = 0;
    sums_.assign(size_t(n), 0.0f);
}

}  // namespace engine
