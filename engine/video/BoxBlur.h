#pragma once
// Running-sum box blurs over rgb floats, the passes the post effects' glow and blur are
// made of: along a row (one row, or R rows side by side) and down columns (a row at a time,
// so that passes can run one behind the other). Three passes each way come close to a
// Gaussian. Every form makes each value's sums exactly as Pass does, in the same order, so
// a picture does not depend on which form ran. The ends repeat the first and the last
// value. Reads never go past a row's last pixel, since the next row may be another
// thread's.
#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

class BoxBlur {
public:
    // True when the n floats from p on are all +0 (what the bright part holds where nothing
    // glows): a blur of such rows gives +0 again, so it can be left out.
    static bool AllZero(const float* p, size_t n);
    // One pass of the given radius over n rgb values, `stride` floats apart.
    static void Pass(const float* src, float* dst, int n, int stride, int radius);
#if defined(__SSE2__)
    // The three floats of a row's last pixel, and +0: the float after it belongs to the
    // next row (which another thread may be writing) or to no row at all.
    static __m128 LoadLast(const float* p) {
        return _mm_movelh_ps(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                             _mm_load_ss(p + 2));
    }
    // Pass on R rows at once (rows `rowStride` floats apart in src and in dst), the three
    // channels of a pixel side by side in one register; n at least 2. The rows' sums are independent chains, so the
    // processor works on them together instead of waiting on one.
    template <int R>
    static void PassRows(const float* src, float* dst, int n, size_t rowStride, int radius);
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // Three passes along each of eight rows (rowStride floats apart, n pixels each, n at
    // least 2), in place: the rows go through a buffer where each channel of a pixel holds
    // the eight rows side by side, so one AVX2 register carries eight rows' sums. Callers
    // check CpuHasAvx2().
    static void ThreePassesOnEightRows(float* rows, size_t rowStride, int n, int radius);
#endif
    // One row of a pass down columns: d = sums * k, then the sums take in row `a` and let
    // go of row `b`, n floats each.
    static void DownRow(float* d, float* sm, const float* a, const float* b, int n, float k);

    // A pass down n columns of `rows` rows (at least 2), all columns of a row at once and
    // one row at a time.
    //
    // The first zeroRows rows of the input are all +0. While the window holds nothing else
    // the sums stay +0, so the pass starts just before the first row that changes them,
    // with the rows above it +0.
    class DownPass {
    public:
        void Begin(int rows, int n, int radius, int inZeroRows);
        // The next row to make.
        int Next() const { return next_; }
        // The last input row that making row y reads.
        int LastInputFor(int y) const { return std::min(rows_ - 1, std::max(y + r_ + 1, r_)); }
        // How many rows from the top of the output are +0.
        int ZeroRows() const { return zeroRows_; }
        // Makes row Next() into d; in(y) gives input row y (0 <= y < rows).
        template <class In>
        void Make(float* d, In&& in);

    private:
        int rows_ = 0, n_ = 0, r_ = 0, start_ = 0, zeroRows_ = 0, next_ = 0;
        float k_ = 1;
        std::vector<float> sums_;
    };
};

#if defined(__SSE2__)
template <int R>
void BoxBlur::PassRows(const float* src, float* dst, int n, size_t rowStride, int radius) {
    const float k = 1.0f / static_cast<float>(2 * radius + 1);
    // The fourth lane reads the next pixel's first float (+0 for a row's last pixel); it is
    // worked on but never kept.
    auto load3 = [n](const float* row, size_t at) {
        return at == size_t(n - 1) * 3 ? LoadLast(row + at) : _mm_loadu_ps(row + at);
    };
    __m128 sum[R];
#pragma GCC unroll 4
    for (int j = 0; j < R; ++j) sum[j] = _mm_setzero_ps();
    for (int i = -radius; i <= radius; ++i) {
        const size_t at = size_t(std::clamp(i, 0, n - 1)) * 3;
#pragma GCC unroll 4
        for (int j = 0; j < R; ++j) sum[j] = _mm_add_ps(sum[j], load3(src + j * rowStride, at));
    }
    const __m128 kv = _mm_set1_ps(k);
    for (int i = 0; i < n; ++i) {
        const int in = i + radius + 1, out = i - radius;
        const size_t a = size_t(in < n ? in : n - 1) * 3, b = size_t(out >= 0 ? out : 0) * 3;
        // Four floats are stored where there is room: the fourth is the next pixel's first
        // channel, written in its own turn.
        const bool last = i + 1 == n;
#pragma GCC unroll 4
        for (int j = 0; j < R; ++j) {
            float* d = dst + j * rowStride + size_t(i) * 3;
            const __m128 v = _mm_mul_ps(sum[j], kv);
            if (!last) {
                _mm_storeu_ps(d, v);
            } else {
                _mm_storel_pi(reinterpret_cast<__m64*>(d), v);
                _mm_store_ss(d + 2, _mm_movehl_ps(v, v));
            }
            const float* row = src + j * rowStride;
            sum[j] = _mm_add_ps(sum[j], _mm_sub_ps(load3(row, a), load3(row, b)));
        }
    }
}
#endif

template <class In>
void BoxBlur::DownPass::Make(float* d, In&& in) {
    const int y = next_++;
    if (y < start_) {
        std::fill(d, d + n_, 0.0f);
        return;
    }
    float* sm = sums_.data();
    if (y == 0) {
        for (int i = -r_; i <= r_; ++i) {
            const float* p = in(std::clamp(i, 0, rows_ - 1));
            for (int e = 0; e < n_; ++e) sm[e] += p[e];
        }
    }
    DownRow(d, sm, in(std::min(rows_ - 1, y + r_ + 1)), in(std::max(0, y - r_)), n_, k_);
}

}  // namespace engine
