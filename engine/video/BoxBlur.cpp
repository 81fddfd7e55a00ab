/*
 * Slides a window of 2 * radius + 1 values along a line, adding the value that enters and
 * subtracting the one that leaves, so the work per value does not grow with the radius. The
 * scalar, SSE2 and AVX2 loops group these additions alike, because another grouping would round
 * differently. Eight rows at a time are turned into planes, blurred twice between two buffers and
 * written back by the third pass. A pass down columns is set up by Begin and then advances one row
 * per Make, carrying its column sums between calls.
 */
#include "engine/video/BoxBlur.h"

#include <bit>
#include <cstdint>
#include <vector>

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
        // The old sums feed both stores: the output is the window around this row, and the stored
        // sums already belong to the row below.
        const __m256 sv = _mm256_loadu_ps(sm + e);
        _mm256_storeu_ps(d + e, _mm256_mul_ps(sv, kv));
        _mm256_storeu_ps(sm + e, _mm256_add_ps(sv, _mm256_sub_ps(_mm256_loadu_ps(a + e), _mm256_loadu_ps(b + e))));
    }
    return e;
}

// Rows j and j + 4 of pixel p; a row's last pixel is read as three floats, since the float
// after it is the next row's, which another thread may be writing.
template <bool Last>
__attribute__((target("avx2"), always_inline)) inline __m256 RowPair(const float* p, size_t stride, int j) {
    auto pixel = [](const float* q) {
        if constexpr (Last) return BoxBlur::LoadLast(q);
        return _mm_loadu_ps(q);
    };
    // Unpack and shuffle work within each 128-bit half, so pairing rows four apart makes the
    // planes come out in row order 0 to 7 with no permute across halves.
    return _mm256_insertf128_ps(_mm256_castps128_ps256(pixel(p + j * stride)), pixel(p + (j + 4) * stride), 1);
}

template <bool Last>
__attribute__((target("avx2"), always_inline)) inline void ToPlane(const float* p, size_t stride, float* out) {
    const __m256 a0 = RowPair<Last>(p, stride, 0), a1 = RowPair<Last>(p, stride, 1);  // rows j | j + 4
    const __m256 a2 = RowPair<Last>(p, stride, 2), a3 = RowPair<Last>(p, stride, 3);
    // t0 holds r0 r1 g0 g1 | r4 r5 g4 g5 and t2 the same for rows 2, 3, 6 and 7, so their low
    // pairs join into r0..r7 and their high pairs into g0..g7. t1 and t3 give blue the same way,
    // and the fourth lane is dropped.
    const __m256 t0 = _mm256_unpacklo_ps(a0, a1), t1 = _mm256_unpackhi_ps(a0, a1);
    const __m256 t2 = _mm256_unpacklo_ps(a2, a3), t3 = _mm256_unpackhi_ps(a2, a3);
    _mm256_storeu_ps(out, _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0)));
    _mm256_storeu_ps(out + 8, _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2)));
    _mm256_storeu_ps(out + 16, _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0)));
}

// The eight rows' pixels [0, n) as planes: pixel i's channel c of row j at
// t[i * 24 + c * 8 + j].
__attribute__((target("avx2"))) void ToPlanes(const float* rows, size_t stride, int n, float* t) {
    for (int i = 0; i + 1 < n; ++i) ToPlane<false>(rows + size_t(i) * 3, stride, t + size_t(i) * 24);
    // Needs n of at least 1, as n - 1 is converted to an unsigned offset.
    ToPlane<true>(rows + size_t(n - 1) * 3, stride, t + size_t(n - 1) * 24);
}

// Pixel i of the planes (r, g, b) back into the eight rows.
__attribute__((target("avx2"), always_inline)) inline void FromPlanes(__m256 r, __m256 g, __m256 b, float* rows,
                                                                      size_t stride, int i, bool last) {
    // Fills the unused fourth lane. Pixels must be written left to right, since this zero lands on
    // the next pixel's red until that pixel is stored.
    const __m256 x = _mm256_setzero_ps();
    const __m256 u0 = _mm256_unpacklo_ps(r, g), u1 = _mm256_unpackhi_ps(r, g);
    const __m256 u2 = _mm256_unpacklo_ps(b, x), u3 = _mm256_unpackhi_ps(b, x);
    const __m256 v[4] = {_mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(1, 0, 1, 0)),
                         _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(3, 2, 3, 2)),
                         _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(1, 0, 1, 0)),
                         _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(3, 2, 3, 2))};  // rows j | j + 4
    float* p = rows + size_t(i) * 3;
    for (int j = 0; j < 4; ++j) {
        const __m128 lo = _mm256_castps256_ps128(v[j]), hi = _mm256_extractf128_ps(v[j], 1);
        float* a = p + j * stride;
        float* c = p + (j + 4) * stride;
        if (!last) {
            // The fourth float is the next pixel's first channel, written in its own turn.
            _mm_storeu_ps(a, lo);
            _mm_storeu_ps(c, hi);
        } else {
            _mm_storel_pi(reinterpret_cast<__m64*>(a), lo);
            _mm_store_ss(a + 2, _mm_movehl_ps(lo, lo));
            _mm_storel_pi(reinterpret_cast<__m64*>(c), hi);
            _mm_store_ss(c + 2, _mm_movehl_ps(hi, hi));
        }
    }
}

// One pass over planes: Pass's sums, eight rows a register. With rows set, the result goes
// back into the rows instead of into dst.
__attribute__((target("avx2"))) void PlanePass(const float* src, float* dst, int n, int radius, float* rows,
                                               size_t stride) {
    const __m256 k = _mm256_set1_ps(1.0f / static_cast<float>(2 * radius + 1));
    __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0;
    // Builds the window of pixel 0 with the first pixel repeated: n = 5 and radius = 2 add pixels
    // 0, 0, 0, 1, 2.
    for (int i = -radius; i <= radius; ++i) {
        const float* p = src + size_t(std::clamp(i, 0, n - 1)) * 24;
        s0 = _mm256_add_ps(s0, _mm256_loadu_ps(p));
        s1 = _mm256_add_ps(s1, _mm256_loadu_ps(p + 8));
        s2 = _mm256_add_ps(s2, _mm256_loadu_ps(p + 16));
    }
    for (int i = 0; i < n; ++i) {
        const __m256 d0 = _mm256_mul_ps(s0, k), d1 = _mm256_mul_ps(s1, k), d2 = _mm256_mul_ps(s2, k);
        if (rows) {
            FromPlanes(d0, d1, d2, rows, stride, i, i + 1 == n);
        } else {
            float* d = dst + size_t(i) * 24;
            _mm256_storeu_ps(d, d0);
            _mm256_storeu_ps(d + 8, d1);
            _mm256_storeu_ps(d + 16, d2);
        }
        // Moves the window on to pixel i + 1. With n = 5, radius = 2 and i = 0, pixel 3 enters and
        // pixel 0 (clamped from -2) leaves, which turns 0, 0, 0, 1, 2 into 0, 0, 1, 2, 3.
        const int in = i + radius + 1, out = i - radius;
        const float* a = src + size_t(in < n ? in : n - 1) * 24;
        const float* b = src + size_t(out >= 0 ? out : 0) * 24;
        s0 = _mm256_add_ps(s0, _mm256_sub_ps(_mm256_loadu_ps(a), _mm256_loadu_ps(b)));
        s1 = _mm256_add_ps(s1, _mm256_sub_ps(_mm256_loadu_ps(a + 8), _mm256_loadu_ps(b + 8)));
        s2 = _mm256_add_ps(s2, _mm256_sub_ps(_mm256_loadu_ps(a + 16), _mm256_loadu_ps(b + 16)));
    }
}
#endif
}  // namespace

#if defined(NEMBRA_BOXBLUR_AVX2)
void BoxBlur::ThreePassesOnEightRows(float* rows, size_t rowStride, int n, int radius) {
    // Each thread keeps its own pair, so calls on different threads do not share them and later
    // calls can reuse the memory. A pixel takes 24 floats: three channels of eight rows.
    thread_local std::vector<float> a, b;
    a.resize(size_t(n) * 24);
    b.resize(a.size());
    ToPlanes(rows, rowStride, n, a.data());
    // Source and destination must differ, because a pass still reads the pixel radius places
    // behind the one it writes. Hence a to b, b to a, and the last from a into the rows, which are
    // no longer read by then.
    PlanePass(a.data(), b.data(), n, radius, nullptr, 0);
    PlanePass(b.data(), a.data(), n, radius, nullptr, 0);
    PlanePass(a.data(), nullptr, n, radius, rows, rowStride);
}
#endif

// Tests bits, not values, so -0 counts as non-zero. An empty range gives true.
bool BoxBlur::AllZero(const float* p, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
    // Each lane that stayed zero compares to all ones, so only four zero lanes give the full mask
    // 0xFFFF.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
    for (; i < n; ++i)
        if (std::bit_cast<uint32_t>(p[i]) != 0) return false;
    return true;
}

void BoxBlur::Pass(const float* src, float* dst, int n, int stride, int radius) {
    // A radius of 0 or a single value leaves nothing to average, so the values are copied; n of 0
    // writes nothing.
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
        // The averages are taken before the sums move on; the other order would shift the picture
        // by one value.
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
    // e carries over from loop to loop, each taking what the wider one left: with AVX2 and n = 23,
    // columns 0 to 15, then 16 to 19, then 20 to 22.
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
    // One row earlier than the first output that can be non-zero, because making a row also takes
    // in the row that enters next. With 10 zero rows and radius 3, row 7 is the first whose window
    // (4 to 10) reaches row 10, so row 6 must be made to add it: start_ is 6 and zeroRows_ is 7.
    start_ = std::clamp(inZeroRows - radius - 1, 0, rows);
    zeroRows_ = std::clamp(inZeroRows - radius, 0, rows);
    next_ = 0;
    // Zero is the right sum for a pass that starts below row 0, as its window holds only zero rows
    // there. A pass that starts at row 0 has its window added by Make.
    sums_.assign(size_t(n), 0.0f);
}

}  // namespace engine
