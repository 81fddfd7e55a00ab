#include "engine/video/PostProcessor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define NEMBRA_POST_AVX2 1
#endif

#include "engine/video/BoxBlur.h"
#include "engine/video/Canvas.h"
#include "engine/video/CpuFeatures.h"
#include "engine/video/Image.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PixelOps.h"
#include "engine/video/PostEffects.h"
#include "engine/video/detail/BloomKernels.h"

namespace engine {
namespace {
using bloom::BrightPart;
using bloom::kFactor;
using bloom::QuarterRgb;
#if defined(__SSE2__)
using bloom::QuarterSse2;
#endif
// Floats kept after the last row of the quarter buffers, for reads of four at a time.
constexpr size_t kSpare = 4;

// The frame rows a quarter row is made of (the middle two of its four), within the frame.
int FirstSourceRow(int qy, int h) { return std::min(h - 1, qy * kFactor + 1); }
int LastSourceRow(int qy, int h) { return std::min(h - 1, FirstSourceRow(qy, h) + 1); }

// Splits [0, n) into chunks and runs f(begin, end) for each, across threads.
template <class F>
void ForChunks(int n, F&& f) {
    const int chunks = std::clamp(n / 16, 1, 4 * ParallelFor::ThreadCount());
    ParallelFor::Run(chunks, [&](int c) { f(n * c / chunks, n * (c + 1) / chunks); });
}

#if defined(NEMBRA_POST_AVX2)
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

}  // namespace

void PostProcessor::Downsample(const Canvas& frame) {
    qw_ = std::max(1, (frame.Width() + kFactor - 1) / kFactor);
    qh_ = std::max(1, (frame.Height() + kFactor - 1) / kFactor);
    quarter_.resize(size_t(qw_) * qh_ * 3 + kSpare);
    ForChunks(qh_, [&](int qyBegin, int qyEnd) { DownsampleRows(frame, qyBegin, qyEnd); });
}

namespace {
// The soft threshold's knee: never 0, so the curve has a width.
inline float Knee(const PostEffects& fx) { return std::max(1e-4f, fx.BloomSoftness() * 0.5f); }
}  // namespace

void PostProcessor::DownsampleRows(const Canvas& frame, int qyBegin, int qyEnd) {
    const int w = frame.Width(), h = frame.Height();
    const uint32_t* px = frame.Pixels();
    for (int qy = qyBegin; qy < qyEnd; ++qy) {
        const uint32_t* r0 = px + size_t(FirstSourceRow(qy, h)) * w;
        const uint32_t* r1 = px + size_t(LastSourceRow(qy, h)) * w;
        float* out = quarter_.data() + size_t(qy) * qw_ * 3;
        int qx = 0;
#if defined(__SSE2__)
        // Each store of four floats runs one into the next quarter pixel, which is written
        // after it (the row's last quarter pixel is left to the loop below).
        for (; qx + 1 < qw_ && qx * kFactor + 2 <= w - 1; ++qx) {
            const __m128 v = QuarterSse2(r0, r1, qx);
            _mm_storeu_ps(out + qx * 3, _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 1, 2)));
        }
#endif
        for (; qx < qw_; ++qx) QuarterRgb(r0, r1, qx, w, out + qx * 3);
    }
}

int PostProcessor::BlurRadius(float radius) { return std::max(0, static_cast<int>(std::lround(radius / 1.7f))); }

void PostProcessor::BlurRowsAcross(float* buf, int rowBegin, int rowEnd, int r) const {
    // Three box passes each way come close to a Gaussian; the passes along a row need
    // nothing but the row, so all three run on it at once.
    thread_local std::vector<float> tmp;
    tmp.resize(size_t(qw_) * 3);
    int y = rowBegin;
#if defined(__SSE2__)
    constexpr int kRows = 4;
    if (r > 0 && qw_ > 1) {
        // Four rows at a time, each row's passes exactly as below.
        thread_local std::vector<float> tmp4;
        tmp4.resize(size_t(qw_) * 3 * kRows + kSpare);
        const size_t stride = size_t(qw_) * 3;
#if defined(NEMBRA_POST_AVX2)
        if (CpuHasAvx2()) {
            for (; y + 8 <= rowEnd; y += 8) {
                float* rows = buf + size_t(y) * stride;
                if (!BoxBlur::AllZero(rows, stride * 8)) BoxBlur::ThreePassesOnEightRows(rows, stride, qw_, r);
            }
        }
#endif
        for (; y + kRows <= rowEnd; y += kRows) {
            float* rows = buf + size_t(y) * stride;
            if (BoxBlur::AllZero(rows, stride * kRows)) continue;
            BoxBlur::PassRows<kRows>(rows, tmp4.data(), qw_, stride, r);
            BoxBlur::PassRows<kRows>(tmp4.data(), rows, qw_, stride, r);
            BoxBlur::PassRows<kRows>(rows, tmp4.data(), qw_, stride, r);
            std::copy(tmp4.begin(), tmp4.begin() + std::ptrdiff_t(stride * kRows), rows);
        }
    }
#endif
    for (; y < rowEnd; ++y) {
        float* row = buf + size_t(y) * qw_ * 3;
        if (BoxBlur::AllZero(row, size_t(qw_) * 3)) continue;
        BoxBlur::Pass(row, tmp.data(), qw_, 3, r);
        BoxBlur::Pass(tmp.data(), row, qw_, 3, r);
        BoxBlur::Pass(row, tmp.data(), qw_, 3, r);
        std::copy(tmp.begin(), tmp.end(), row);
    }
}

void PostProcessor::BlurColumnsDown(std::vector<float>& buf, int r) {
    const int stride = qw_ * 3;
    // One band of columns per thread, the bands' edges 16 floats (a cache line) apart, so
    // that the threads rarely write next to each other.
    const int lines = (stride + 15) / 16;
    const int bands = std::clamp(lines, 1, ParallelFor::ThreadCount());
    ParallelFor::Run(bands, [&](int band) {
        const int e0 = std::min(stride, lines * band / bands * 16),
                  e1 = std::min(stride, lines * (band + 1) / bands * 16);
        if (e1 <= e0) return;
        // Row y goes back in place once made: the passes have read every row above the
        // ones they still need.
        BlurColumnBand(buf.data(), stride, e0, e1, r, 0, [&](int y, const float* row) {
            float* out = buf.data() + size_t(y) * stride + e0;
            if (!row) {
                std::fill(out, out + (e1 - e0), 0.0f);
            } else if (row != out) {
                std::copy(row, row + (e1 - e0), out);
            }
        });
    });
}

template <class Emit>
void PostProcessor::BlurColumnBand(const float* buf, int stride, int e0, int e1, int r, int zeroTop,
                                   Emit&& emit) const {
    const int bw = e1 - e0, rows = qh_;
    const float* band = buf + e0;
    auto source = [&](int y) { return band + size_t(y) * stride; };
    if (r <= 0 || rows <= 1) {
        for (int y = 0; y < rows; ++y) emit(y, source(y));
        return;
    }
    int zeroRows = std::clamp(zeroTop, 0, rows);
    while (zeroRows < rows && BoxBlur::AllZero(source(zeroRows), size_t(bw))) ++zeroRows;
    // The three passes run together, a row at a time: each pass's rows reach the next
    // through a ring of the 2r + 2 rows the next one's window spans (rounded up to a power
    // of two), so the band is read
    // once and the passes work in the core's cache. Every column gets exactly the sums of
    // three passes run one after the other.
    thread_local BoxBlur::DownPass pass[3];
    thread_local std::vector<float> ring1, ring2, last;
    const int ringRows = static_cast<int>(std::bit_ceil(static_cast<unsigned>(2 * r + 2)));
    ring1.resize(size_t(ringRows) * bw);
    ring2.resize(ring1.size());
    last.resize(size_t(bw));
    pass[0].Begin(rows, bw, r, zeroRows);
    pass[1].Begin(rows, bw, r, pass[0].ZeroRows());
    pass[2].Begin(rows, bw, r, pass[1].ZeroRows());
    auto slot = [&](std::vector<float>& ring, int y) { return ring.data() + size_t(y & (ringRows - 1)) * bw; };
    auto first = [&](int upTo) {
        while (pass[0].Next() <= upTo) pass[0].Make(slot(ring1, pass[0].Next()), source);
    };
    auto second = [&](int upTo) {
        while (pass[1].Next() <= upTo) {
            first(pass[1].LastInputFor(pass[1].Next()));
            pass[1].Make(slot(ring2, pass[1].Next()), [&](int y) { return slot(ring1, y); });
        }
    };
    const int zeroOut = pass[2].ZeroRows();
    for (int y = 0; y < rows; ++y) {
        second(pass[2].LastInputFor(y));
        pass[2].Make(last.data(), [&](int yy) { return slot(ring2, yy); });
        emit(y, y < zeroOut ? nullptr : last.data());
    }
}

void PostProcessor::BlurQuarter(std::vector<float>& buf, float radius) {
    const int r = BlurRadius(radius);
    if (r == 0) return;
    ForChunks(qh_, [&](int begin, int end) { BlurRowsAcross(buf.data(), begin, end, r); });
    BlurColumnsDown(buf, r);
}

namespace {
#if defined(NEMBRA_POST_AVX2)
bool HasAvx2() { return CpuHasAvx2(); }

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

// out[q] = Lerp(a[q], b[q], wy) for q < n; false when every out[q] is zero.
bool LerpRows(const uint32_t* a, const uint32_t* b, uint32_t wy, uint32_t* out, int n) {
    int q = 0;
    uint32_t any = 0;
#if defined(NEMBRA_POST_AVX2)
    bool anyAvx = false;
    if (HasAvx2()) q = LerpRowsAvx2(a, b, wy, out, n, anyAvx);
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

uint32_t PackRgb(const float* c, const float gain[3]) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (255u << 24) | (ch(c[0] * gain[0]) << 16) | (ch(c[1] * gain[1]) << 8) | ch(c[2] * gain[2]);
}

}  // namespace

namespace {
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

void PostProcessor::UpsampleReplace(Canvas& frame, const std::vector<float>& src) {
    const float one[3] = {1, 1, 1};
    packed_.resize(size_t(qw_) * qh_);
    ForChunks(qh_, [&](int begin, int end) {
        for (size_t i = size_t(begin) * qw_; i < size_t(end) * qw_; ++i) packed_[i] = PackRgb(src.data() + i * 3, one);
    });
    uint32_t* px = frame.Pixels();
    const int w = frame.Width(), h = frame.Height(), qw = qw_, qh = qh_;
    // The quarter image scaled up bilinearly (as in AddPacked) replaces the colour and
    // keeps the alpha.
    ForChunks(h, [&](int yBegin, int yEnd) {
        thread_local std::vector<uint32_t> mix;
        mix.resize(static_cast<size_t>(qw));
        for (int y = yBegin; y < yEnd; ++y) {
            const float fy = (y + 0.5f) / kFactor - 0.5f;
            const int qy0 = std::clamp(static_cast<int>(std::floor(fy)), 0, qh - 1);
            const int qy1 = std::min(qh - 1, qy0 + 1);
            const uint32_t wy = static_cast<uint32_t>(std::clamp(fy - qy0, 0.0f, 1.0f) * 256.0f);
            LerpRows(packed_.data() + size_t(qy0) * qw, packed_.data() + size_t(qy1) * qw, wy, mix.data(), qw);
            uint32_t* row = px + size_t(y) * w;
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
                    _mm_storeu_si128(
                        dst, _mm_or_si128(_mm_and_si128(d, alphaMask), _mm_andnot_si128(alphaMask, Quarter4(l, r))));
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
    });
}

void PostProcessor::UpsampleAdd(Canvas& frame, const std::vector<float>& src, const float gain[3]) {
    packedStride_ = qw_;
    uint32_t* packed = Packed();
    std::atomic<bool> any{false};
    ForChunks(qh_, [&](int begin, int end) {
        bool found = false;
        for (size_t i = size_t(begin) * qw_; i < size_t(end) * qw_; ++i) {
            packed[i] = PackRgb(src.data() + i * 3, gain) & 0x00FFFFFFu;
            found = found || packed[i] != 0;
        }
        if (found) any = true;
    });
    if (any) AddPacked(frame);
}

uint32_t* PostProcessor::Packed() {
    // Rows of packedStride_ pixels from a cache line's start on.
    constexpr size_t kLine = 16;  // pixels
    packed_.resize(size_t(packedStride_) * qh_ + kLine);
    const auto at = reinterpret_cast<uintptr_t>(packed_.data());
    packedOffset_ = ((kLine * 4 - at % (kLine * 4)) % (kLine * 4)) / 4;
    return packed_.data() + packedOffset_;
}

void PostProcessor::AddPacked(Canvas& frame) {
    ForChunks(frame.Height(), [&](int yBegin, int yEnd) { AddPackedRows(frame, yBegin, yEnd); });
}

void PostProcessor::AddPackedRows(Canvas& frame, int yBegin, int yEnd) const {
    const uint32_t* packed = packed_.data() + packedOffset_;
    uint32_t* px = frame.Pixels();
    const int w = frame.Width(), qw = qw_, qh = qh_;
    // Quarter pixel q has its centre at frame x = 4q + 2, so the frame pixels 4q+2 .. 4q+5
    // lie between q and q + 1 at the fixed weights 1/8, 3/8, 5/8 and 7/8.
    {
        thread_local std::vector<uint32_t> mix;
        mix.resize(static_cast<size_t>(qw));
        for (int y = yBegin; y < yEnd; ++y) {
            const float fy = (y + 0.5f) / kFactor - 0.5f;
            const int qy0 = std::clamp(static_cast<int>(std::floor(fy)), 0, qh - 1);
            const int qy1 = std::min(qh - 1, qy0 + 1);
            const uint32_t wy = static_cast<uint32_t>(std::clamp(fy - qy0, 0.0f, 1.0f) * 256.0f);
            const uint32_t* a = packed + size_t(qy0) * packedStride_;
            const uint32_t* b = packed + size_t(qy1) * packedStride_;
            if (!LerpRows(a, b, wy, mix.data(), qw)) continue;
            uint32_t* row = px + size_t(y) * w;
            auto add = [&](int x, uint32_t s) {
                if (x < w && s) row[x] = pixel::AddSaturate(row[x], s);
            };
            add(0, mix[0]);
            add(1, mix[0]);
            int q = 0;
#if defined(NEMBRA_POST_AVX2)
            if (HasAvx2()) q = AddRowAvx2(row, mix.data(), qw, w);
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
    }
}

void PostProcessor::ApplyLut(Canvas& frame, const PostEffects& fx) {
    if (!PrepareLut(fx)) return;
    ForChunks(frame.Height(), [&](int begin, int end) { LutRows(frame, begin, end); });
}

bool PostProcessor::PrepareLut(const PostEffects& fx) {
    const Image* lut = fx.SourceLut().get();
    if (!lut || fx.LutAmount() <= 0) return false;
    if (lut != lutSource_ || fx.LutAmount() != lutAmount_) {
        // Per-channel tables from the strip's grey diagonal: input (v, v, v) -> output.
        const int size = std::max(2, lut->Height());
        const float amount = fx.LutAmount();
        for (int v = 0; v < 256; ++v) {
            const float pos = v / 255.0f * (size - 1);
            const int i0 = std::clamp(static_cast<int>(pos), 0, size - 1), i1 = std::min(size - 1, i0 + 1);
            auto diagonal = [&](int i) { return lut->GetPixel(std::min(lut->Width() - 1, i * size + i), i); };
            const Color out = Color::Lerp(diagonal(i0), diagonal(i1), pos - static_cast<float>(i0));
            const float o[3] = {out.r, out.g, out.b};
            for (int c = 0; c < 3; ++c) {
                const float mixed = mathf::Lerp(v / 255.0f, o[c], amount);
                lutTables_[c][v] = static_cast<uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
        lutSource_ = lut;
        lutAmount_ = fx.LutAmount();
    }
    return true;
}

void PostProcessor::LutRows(Canvas& frame, int begin, int end) const {
    uint32_t* px = frame.Pixels();
    const int w = frame.Width();
    for (size_t i = size_t(begin) * w; i < size_t(end) * w; ++i) {
        const uint32_t p = px[i];
        if ((p >> 24) != 255) continue;  // the tables are for opaque pixels
        px[i] = (p & 0xFF000000u) | (uint32_t{lutTables_[0][(p >> 16) & 0xFF]} << 16) |
                (uint32_t{lutTables_[1][(p >> 8) & 0xFF]} << 8) | lutTables_[2][p & 0xFF];
    }
}

namespace {
// The bloom alone, without the blur, is what can start on a band of the frame.
bool BloomOnly(const PostEffects& fx) {
    return fx.Bloom() && fx.BloomAmount() > 0 && !(fx.Blur() && fx.BlurAmount() > 0);
}
}  // namespace

int PostProcessor::BeginBloom(const Canvas& frame, const PostEffects& fx) {
    qw_ = std::max(1, (frame.Width() + kFactor - 1) / kFactor);
    qh_ = std::max(1, (frame.Height() + kFactor - 1) / kFactor);
    quarter_.resize(size_t(qw_) * qh_ * 3 + kSpare);
    bright_.resize(quarter_.size());
    zeroRows_.resize(size_t(qh_));  // each row's flag is set with its bright part, before any use
    return BlurRadius(2.0f + fx.BloomDiffuse() * 0.02f * qh_);
}

bool PostProcessor::BeginBands(const Canvas& frame, const PostEffects& fx) {
    bandsFrame_ = nullptr;
    if (!BloomOnly(fx)) return false;
    BeginBloom(frame, fx);
    rowsDone_.assign(size_t(qh_), 0);
    bandsFrame_ = frame.Pixels();
    bandsWidth_ = frame.Width();
    bandsHeight_ = frame.Height();
    return true;
}

void PostProcessor::BandDrawn(const Canvas& frame, const PostEffects& fx, int rowBegin, int rowEnd) {
    if (frame.Pixels() != bandsFrame_ || frame.Width() != bandsWidth_ || frame.Height() != bandsHeight_) return;
    const int h = frame.Height();
    // The quarter rows made of rows inside the band, which no other band has.
    int q0 = 0;
    while (q0 < qh_ && FirstSourceRow(q0, h) < rowBegin) ++q0;
    int q1 = q0;
    while (q1 < qh_ && LastSourceRow(q1, h) < rowEnd) ++q1;
    if (q1 <= q0) return;
    BrightRows(frame, fx, q0, q1, BlurRadius(2.0f + fx.BloomDiffuse() * 0.02f * qh_));
    std::fill(rowsDone_.begin() + q0, rowsDone_.begin() + q1, uint8_t{1});
}

void PostProcessor::BrightRows(const Canvas& frame, const PostEffects& fx, int q0, int q1, int r) {
    DownsampleBright(frame, fx, q0, q1);
    if (r > 0) BlurRowsAcross(bright_.data(), q0, q1, r);
}

void PostProcessor::ApplyBloom(Canvas& frame, const PostEffects& fx) {
    if (BloomBeforeAdding(frame, fx)) AddPacked(frame);
}

bool PostProcessor::BloomBeforeAdding(Canvas& frame, const PostEffects& fx) {
    const bool fromBands =
        bandsFrame_ == frame.Pixels() && bandsWidth_ == frame.Width() && bandsHeight_ == frame.Height();
    bandsFrame_ = nullptr;
    const int r = BeginBloom(frame, fx);
    // Per band of quarter rows: downsample, keep the bright part, blur it along the rows
    // (the rows the drawing bands have not done already).
    if (!fromBands || rowsDone_.size() != size_t(qh_)) rowsDone_.assign(size_t(qh_), 0);
    std::vector<std::pair<int, int>> left;
    for (int q = 0; q < qh_;) {
        if (rowsDone_[size_t(q)]) {
            ++q;
            continue;
        }
        int end = q;
        while (end < qh_ && !rowsDone_[size_t(end)]) ++end;
        left.emplace_back(q, end);
        q = end;
    }
    auto doRows = [&](int begin, int end) { BrightRows(frame, fx, begin, end, r); };
    if (left.size() == 1 && left[0].first == 0 && left[0].second == qh_) {
        ForChunks(qh_, doRows);
    } else if (!left.empty()) {
        ParallelFor::Run(static_cast<int>(left.size()),
                         [&](int i) { doRows(left[size_t(i)].first, left[size_t(i)].second); });
    }
    // Rows from the top that hold nothing; when that is all of them, there is no glow.
    const int zeroTop = static_cast<int>(std::find(zeroRows_.begin(), zeroRows_.end(), uint8_t{0}) - zeroRows_.begin());
    if (zeroTop == qh_) return false;
    const Color bc = fx.BloomColor();
    const float gain[3] = {bc.r * fx.BloomAmount(), bc.g * fx.BloomAmount(), bc.b * fx.BloomAmount()};
#if defined(__SSE2__)
    const __m128 gainBgr = _mm_setr_ps(gain[2], gain[1], gain[0], 0.0f);
#endif
    // Per band of columns: blur down the columns and pack the result for adding.
    // Rows a whole number of cache lines long, so that the bands below never write to one
    // line together.
    packedStride_ = (qw_ + 15) / 16 * 16;
    uint32_t* packed = Packed();
    std::atomic<bool> any{false};
    const int stride = qw_ * 3;
    const int groups = (qw_ + 15) / 16;  // 16 quarter pixels: three cache lines of floats
    const int bands = std::clamp(groups, 1, ParallelFor::ThreadCount());
    ParallelFor::Run(bands, [&](int band) {
        const int x0 = std::min(qw_, groups * band / bands * 16), x1 = std::min(qw_, groups * (band + 1) / bands * 16);
        if (x1 <= x0) return;
        uint32_t found = 0;
        BlurColumnBand(bright_.data(), stride, x0 * 3, x1 * 3, r, zeroTop, [&](int y, const float* in) {
            uint32_t* out = packed + size_t(y) * packedStride_ + x0;
            // Rows of +0 pack to nothing.
            if (!in) {
                std::fill(out, out + (x1 - x0), 0u);
                return;
            }
            int x = 0;
#if defined(NEMBRA_POST_AVX2)
            if (CpuHasAvx2()) x = PackRowAvx2(in, out, x1 - x0, gain, found);
#endif
            for (; x < x1 - x0; ++x) {
#if defined(__SSE2__)
                out[x] = PackRgbSse(in + x * 3, gainBgr);
#else
                out[x] = PackRgb(in + x * 3, gain) & 0x00FFFFFFu;
#endif
                found |= out[x];
            }
        });
        if (found) any = true;
    });
    return any;
}

void PostProcessor::Threshold(const PostEffects& fx, int rowBegin, int rowEnd) {
    const float threshold = fx.BloomThreshold();
    const float knee = Knee(fx);
    for (size_t i = size_t(rowBegin) * qw_ * 3; i < size_t(rowEnd) * qw_ * 3; i += 3)
        BrightPart(&quarter_[i], &bright_[i], threshold, knee);
}

void PostProcessor::DownsampleBright(const Canvas& frame, const PostEffects& fx, int qyBegin, int qyEnd) {
    const float threshold = fx.BloomThreshold();
    const float knee = Knee(fx);
    const int darkBelow = bloom::LeastBrightSum(threshold, knee);
    const int w = frame.Width(), h = frame.Height();
    const uint32_t* px = frame.Pixels();
    for (int qy = qyBegin; qy < qyEnd; ++qy) {
        const uint32_t* r0 = px + size_t(FirstSourceRow(qy, h)) * w;
        const uint32_t* r1 = px + size_t(LastSourceRow(qy, h)) * w;
        float* out = bright_.data() + size_t(qy) * qw_ * 3;
        zeroRows_[size_t(qy)] = bloom::BrightRow(r0, r1, out, qw_, w, threshold, knee, darkBelow) ? 0 : 1;
    }
}

bool PostProcessor::ApplyBeforeRows(Canvas& frame, const PostEffects& fx) {
    rowsAdd_ = rowsLut_ = false;
    if (!BloomOnly(fx)) {
        Apply(frame, fx);
        return false;
    }
    rowsAdd_ = BloomBeforeAdding(frame, fx);
    rowsLut_ = fx.Lut() && PrepareLut(fx);
    return rowsAdd_ || rowsLut_;
}

void PostProcessor::FinishRows(Canvas& frame, int rowBegin, int rowEnd) const {
    rowBegin = std::max(0, rowBegin);
    rowEnd = std::min(frame.Height(), rowEnd);
    if (rowEnd <= rowBegin) return;
    if (rowsAdd_) AddPackedRows(frame, rowBegin, rowEnd);
    if (rowsLut_) LutRows(frame, rowBegin, rowEnd);
}

void PostProcessor::Apply(Canvas& frame, const PostEffects& fx) {
    if (!BloomOnly(fx)) bandsFrame_ = nullptr;
    const bool blur = fx.Blur() && fx.BlurAmount() > 0;
    const bool bloom = fx.Bloom() && fx.BloomAmount() > 0;
    if (BloomOnly(fx)) {
        ApplyBloom(frame, fx);
    } else if (blur || bloom) {
        Downsample(frame);
        if (blur) {
            BlurQuarter(quarter_, fx.BlurAmount() * 0.01f * qh_);
            UpsampleReplace(frame, quarter_);
        }
        if (bloom) {
            bright_.resize(quarter_.size());
            ForChunks(qh_, [&](int begin, int end) { Threshold(fx, begin, end); });
            BlurQuarter(bright_, 2.0f + fx.BloomDiffuse() * 0.02f * qh_);
            const Color bc = fx.BloomColor();
            const float gain[3] = {bc.r * fx.BloomAmount(), bc.g * fx.BloomAmount(), bc.b * fx.BloomAmount()};
            UpsampleAdd(frame, bright_, gain);
        }
    }
    if (fx.Lut()) ApplyLut(frame, fx);
}

}  // namespace engine
