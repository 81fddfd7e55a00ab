#include "engine/video/PostProcessor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <atomic>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/video/Canvas.h"
#include "engine/video/Image.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PixelOps.h"
#include "engine/video/PostEffects.h"

namespace engine {
namespace {
constexpr int kFactor = 4;
constexpr float kInv255 = 1.0f / 255.0f;

// Splits [0, n) into chunks and runs f(begin, end) for each, across threads.
template <class F>
void ForChunks(int n, F&& f) {
    const int chunks = std::clamp(n / 16, 1, 4 * ParallelFor::ThreadCount());
    ParallelFor::Run(chunks, [&](int c) { f(n * c / chunks, n * (c + 1) / chunks); });
}

// One pass of a running-sum box blur of the given radius over n rgb values, `stride`
// floats apart; the ends repeat the first and the last value.
void BoxPass(const float* src, float* dst, int n, int stride, int radius) {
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

// The same running-sum box blur down the columns [e0, e1) (floats) of a rows x stride
// buffer, all columns of a row at once: each column sees exactly the sums BoxPass would
// make, in the same order, while the rows are read one after the other.
void BoxPassDown(const float* src, float* dst, int rows, int stride, int e0, int e1, int radius, std::vector<float>& sums) {
    const int n = e1 - e0;
    if (n <= 0) return;
    if (radius <= 0 || rows <= 1) {
        for (int y = 0; y < rows; ++y)
            std::copy(src + size_t(y) * stride + e0, src + size_t(y) * stride + e1, dst + size_t(y) * stride + e0);
        return;
    }
    const float k = 1.0f / static_cast<float>(2 * radius + 1);
    sums.assign(size_t(n), 0.0f);
    float* sm = sums.data();
    auto rowAt = [&](int y) { return src + size_t(std::clamp(y, 0, rows - 1)) * stride + e0; };
    for (int i = -radius; i <= radius; ++i) {
        const float* p = rowAt(i);
        for (int e = 0; e < n; ++e) sm[e] += p[e];
    }
    for (int y = 0; y < rows; ++y) {
        float* d = dst + size_t(y) * stride + e0;
        const float* a = rowAt(y + radius + 1);
        const float* b = rowAt(y - radius);
        int e = 0;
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
}
}  // namespace

void PostProcessor::Downsample(const Canvas& frame) {
    qw_ = std::max(1, (frame.Width() + kFactor - 1) / kFactor);
    qh_ = std::max(1, (frame.Height() + kFactor - 1) / kFactor);
    quarter_.resize(size_t(qw_) * qh_ * 3);
    ForChunks(qh_, [&](int qyBegin, int qyEnd) { DownsampleRows(frame, qyBegin, qyEnd); });
}

void PostProcessor::DownsampleRows(const Canvas& frame, int qyBegin, int qyEnd) {
    const int w = frame.Width(), h = frame.Height();
    const uint32_t* px = frame.Pixels();
    // Each quarter pixel is the mean of the 2x2 pixels at the middle of its 4x4 block.
    {
    for (int qy = qyBegin; qy < qyEnd; ++qy) {
        const int y0 = std::min(h - 1, qy * kFactor + 1), y1 = std::min(h - 1, y0 + 1);
        const uint32_t* r0 = px + size_t(y0) * w;
        const uint32_t* r1 = px + size_t(y1) * w;
        float* out = quarter_.data() + size_t(qy) * qw_ * 3;
        for (int qx = 0; qx < qw_; ++qx) {
            const int x0 = std::min(w - 1, qx * kFactor + 1), x1 = std::min(w - 1, x0 + 1);
            const uint32_t q[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
            uint32_t r = 0, g = 0, b = 0;
            for (uint32_t v : q) {
                r += (v >> 16) & 0xFF;
                g += (v >> 8) & 0xFF;
                b += v & 0xFF;
            }
            out[qx * 3 + 0] = r * (0.25f * kInv255);
            out[qx * 3 + 1] = g * (0.25f * kInv255);
            out[qx * 3 + 2] = b * (0.25f * kInv255);
        }
    }
    }
}

int PostProcessor::BlurRadius(float radius) { return std::max(0, static_cast<int>(std::lround(radius / 1.7f))); }

void PostProcessor::BlurRowsAcross(float* buf, int rowBegin, int rowEnd, int r) const {
    // Three box passes each way come close to a Gaussian; the passes along a row need
    // nothing but the row, so all three run on it at once.
    thread_local std::vector<float> tmp;
    tmp.resize(size_t(qw_) * 3);
    for (int y = rowBegin; y < rowEnd; ++y) {
        float* row = buf + size_t(y) * qw_ * 3;
        BoxPass(row, tmp.data(), qw_, 3, r);
        BoxPass(tmp.data(), row, qw_, 3, r);
        BoxPass(row, tmp.data(), qw_, 3, r);
        std::copy(tmp.begin(), tmp.end(), row);
    }
}

void PostProcessor::BlurColumnsDown(std::vector<float>& buf, int r) {
    scratch_.resize(buf.size());
    const int stride = qw_ * 3;
    // One band of columns per thread, the bands' edges 16 floats (a cache line) apart, so
    // that the threads rarely write next to each other.
    const int lines = (stride + 15) / 16;
    const int bands = std::clamp(lines, 1, ParallelFor::ThreadCount());
    ParallelFor::Run(bands, [&](int band) {
        const int e0 = std::min(stride, lines * band / bands * 16), e1 = std::min(stride, lines * (band + 1) / bands * 16);
        thread_local std::vector<float> sums;
        BoxPassDown(buf.data(), scratch_.data(), qh_, stride, e0, e1, r, sums);
        BoxPassDown(scratch_.data(), buf.data(), qh_, stride, e0, e1, r, sums);
        BoxPassDown(buf.data(), scratch_.data(), qh_, stride, e0, e1, r, sums);
        for (int y = 0; y < qh_; ++y)
            std::copy(scratch_.data() + size_t(y) * stride + e0, scratch_.data() + size_t(y) * stride + e1,
                      buf.data() + size_t(y) * stride + e0);
    });
}

void PostProcessor::BlurQuarter(std::vector<float>& buf, float radius) {
    const int r = BlurRadius(radius);
    if (r == 0) return;
    ForChunks(qh_, [&](int begin, int end) { BlurRowsAcross(buf.data(), begin, end, r); });
    BlurColumnsDown(buf, r);
}

namespace {
uint32_t PackRgb(const float* c, const float gain[3]) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (255u << 24) | (ch(c[0] * gain[0]) << 16) | (ch(c[1] * gain[1]) << 8) | ch(c[2] * gain[2]);
}

// Calls f(frameRow, x, sample) with the quarter image bilinearly scaled to the frame,
// skipping runs where both quarter pixels around are zero when skipZero is set.
template <class F>
void Upsample(int w, int h, int qw, int qh, const std::vector<uint32_t>& packed, bool skipZero, F&& f) {
    // Quarter pixel q has its centre at frame x = 4q + 2.
    std::vector<int> xq(static_cast<size_t>(w));
    std::vector<uint32_t> xw(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const float fx = (x + 0.5f) / kFactor - 0.5f;
        const int q0 = std::clamp(static_cast<int>(std::floor(fx)), 0, qw - 1);
        xq[x] = q0;
        xw[x] = q0 + 1 < qw ? static_cast<uint32_t>(std::clamp(fx - q0, 0.0f, 1.0f) * 256.0f) : 0u;
    }
    ForChunks(h, [&](int yBegin, int yEnd) {
    std::vector<uint32_t> rowMix(size_t(qw) + 1);
    for (int y = yBegin; y < yEnd; ++y) {
        const float fy = (y + 0.5f) / kFactor - 0.5f;
        const int qy0 = std::clamp(static_cast<int>(std::floor(fy)), 0, qh - 1);
        const int qy1 = std::min(qh - 1, qy0 + 1);
        const uint32_t wy = static_cast<uint32_t>(std::clamp(fy - qy0, 0.0f, 1.0f) * 256.0f);
        const uint32_t* a = packed.data() + size_t(qy0) * qw;
        const uint32_t* b = packed.data() + size_t(qy1) * qw;
        bool any = false;
        for (int q = 0; q < qw; ++q) {
            rowMix[q] = (a[q] | b[q]) ? pixel::Lerp(a[q], b[q], wy) : 0u;
            any = any || rowMix[q] != 0;
        }
        if (skipZero && !any) continue;
        rowMix[qw] = rowMix[qw - 1];
        for (int x = 0; x < w; ++x) {
            const uint32_t l = rowMix[xq[x]], r = rowMix[xq[x] + 1];
            if (skipZero && (l | r) == 0) continue;
            f(y, x, pixel::Lerp(l, r, xw[x]));
        }
    }
    });
}
}  // namespace

void PostProcessor::UpsampleReplace(Canvas& frame, const std::vector<float>& src) {
    const float one[3] = {1, 1, 1};
    packed_.resize(size_t(qw_) * qh_);
    for (size_t i = 0; i < packed_.size(); ++i) packed_[i] = PackRgb(src.data() + i * 3, one);
    uint32_t* px = frame.Pixels();
    const int w = frame.Width();
    Upsample(w, frame.Height(), qw_, qh_, packed_, false, [&](int y, int x, uint32_t s) {
        uint32_t& d = px[size_t(y) * w + x];
        d = (d & 0xFF000000u) | (s & 0x00FFFFFFu);
    });
}

void PostProcessor::UpsampleAdd(Canvas& frame, const std::vector<float>& src, const float gain[3]) {
    packed_.resize(size_t(qw_) * qh_);
    std::atomic<bool> any{false};
    ForChunks(qh_, [&](int begin, int end) {
        bool found = false;
        for (size_t i = size_t(begin) * qw_; i < size_t(end) * qw_; ++i) {
            packed_[i] = PackRgb(src.data() + i * 3, gain) & 0x00FFFFFFu;
            found = found || packed_[i] != 0;
        }
        if (found) any = true;
    });
    if (!any) return;
    uint32_t* px = frame.Pixels();
    const int w = frame.Width(), h = frame.Height(), qw = qw_, qh = qh_;
    // Quarter pixel q has its centre at frame x = 4q + 2, so the frame pixels 4q+2 .. 4q+5
    // lie between q and q + 1 at the fixed weights 1/8, 3/8, 5/8 and 7/8.
    ForChunks(h, [&](int yBegin, int yEnd) {
        thread_local std::vector<uint32_t> mix;
        mix.resize(static_cast<size_t>(qw));
        for (int y = yBegin; y < yEnd; ++y) {
            const float fy = (y + 0.5f) / kFactor - 0.5f;
            const int qy0 = std::clamp(static_cast<int>(std::floor(fy)), 0, qh - 1);
            const int qy1 = std::min(qh - 1, qy0 + 1);
            const uint32_t wy = static_cast<uint32_t>(std::clamp(fy - qy0, 0.0f, 1.0f) * 256.0f);
            const uint32_t* a = packed_.data() + size_t(qy0) * qw;
            const uint32_t* b = packed_.data() + size_t(qy1) * qw;
            bool any = false;
            for (int q = 0; q < qw; ++q) {
                mix[q] = (a[q] | b[q]) ? pixel::Lerp(a[q], b[q], wy) : 0u;
                any = any || mix[q] != 0;
            }
            if (!any) continue;
            uint32_t* row = px + size_t(y) * w;
            auto add = [&](int x, uint32_t s) {
                if (x < w && s) row[x] = pixel::AddSaturate(row[x], s);
            };
            add(0, mix[0]);
            add(1, mix[0]);
            for (int q = 0; q + 1 < qw; ++q) {
                const uint32_t l = mix[q], r = mix[q + 1];
                if ((l | r) == 0) continue;
                const int x = 4 * q + 2;
#if defined(__SSE2__)
                if (x + 4 <= w) {
                    const __m128i zero = _mm_setzero_si128();
                    const __m128i l16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(l)), zero);
                    const __m128i r16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(r)), zero);
                    const __m128i w01 = _mm_set_epi16(96, 96, 96, 96, 32, 32, 32, 32);
                    const __m128i w23 = _mm_set_epi16(224, 224, 224, 224, 160, 160, 160, 160);
                    const __m128i c256 = _mm_set1_epi16(256);
                    const __m128i p01 = _mm_srli_epi16(
                        _mm_add_epi16(_mm_mullo_epi16(l16, _mm_sub_epi16(c256, w01)), _mm_mullo_epi16(r16, w01)), 8);
                    const __m128i p23 = _mm_srli_epi16(
                        _mm_add_epi16(_mm_mullo_epi16(l16, _mm_sub_epi16(c256, w23)), _mm_mullo_epi16(r16, w23)), 8);
                    __m128i* dst = reinterpret_cast<__m128i*>(row + x);
                    _mm_storeu_si128(dst, _mm_adds_epu8(_mm_loadu_si128(dst), _mm_packus_epi16(p01, p23)));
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
    });
}

void PostProcessor::ApplyLut(Canvas& frame, const PostEffects& fx) {
    const Image* lut = fx.SourceLut().get();
    if (!lut || fx.LutAmount() <= 0) return;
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
    uint32_t* px = frame.Pixels();
    const int w = frame.Width();
    ForChunks(frame.Height(), [&](int begin, int end) {
        for (size_t i = size_t(begin) * w; i < size_t(end) * w; ++i) {
            const uint32_t p = px[i];
            if ((p >> 24) != 255) continue;  // the tables are for opaque pixels
            px[i] = (p & 0xFF000000u) | (uint32_t{lutTables_[0][(p >> 16) & 0xFF]} << 16) |
                    (uint32_t{lutTables_[1][(p >> 8) & 0xFF]} << 8) | lutTables_[2][p & 0xFF];
        }
    });
}

void PostProcessor::ApplyBloom(Canvas& frame, const PostEffects& fx) {
    qw_ = std::max(1, (frame.Width() + kFactor - 1) / kFactor);
    qh_ = std::max(1, (frame.Height() + kFactor - 1) / kFactor);
    quarter_.resize(size_t(qw_) * qh_ * 3);
    bright_.resize(quarter_.size());
    const int r = BlurRadius(2.0f + fx.BloomDiffuse() * 0.02f * qh_);
    // Per band of quarter rows: downsample, keep the bright part, blur it along the rows.
    ForChunks(qh_, [&](int begin, int end) {
        DownsampleRows(frame, begin, end);
        Threshold(fx, begin, end);
        if (r > 0) BlurRowsAcross(bright_.data(), begin, end, r);
    });
    auto now = [] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    static double tt[3]; static int nn; double t0 = now();
    if (r > 0) BlurColumnsDown(bright_, r);
    double t1 = now();
    const Color bc = fx.BloomColor();
    const float gain[3] = {bc.r * fx.BloomAmount(), bc.g * fx.BloomAmount(), bc.b * fx.BloomAmount()};
    UpsampleAdd(frame, bright_, gain);
    double t2 = now(); tt[1] += t1 - t0; tt[2] += t2 - t1;
    if (++nn % 100 == 0) std::fprintf(stderr, "V %.3f up %.3f\n", tt[1]/nn, tt[2]/nn);
}

void PostProcessor::Threshold(const PostEffects& fx, int rowBegin, int rowEnd) {
    // Keep what lies above the threshold, with a soft knee.
    const float threshold = fx.BloomThreshold();
    const float knee = std::max(1e-4f, fx.BloomSoftness() * 0.5f);
    for (size_t i = size_t(rowBegin) * qw_ * 3; i < size_t(rowEnd) * qw_ * 3; i += 3) {
        const float br = std::max({quarter_[i], quarter_[i + 1], quarter_[i + 2]});
        float soft = std::clamp(br - threshold + knee, 0.0f, 2.0f * knee);
        soft = soft * soft / (4.0f * knee);
        const float k = std::max(soft, br - threshold) / std::max(br, 1e-4f);
        for (int c = 0; c < 3; ++c) bright_[i + c] = quarter_[i + c] * std::max(0.0f, k);
    }
}

void PostProcessor::Apply(Canvas& frame, const PostEffects& fx) {
    const bool blur = fx.Blur() && fx.BlurAmount() > 0;
    const bool bloom = fx.Bloom() && fx.BloomAmount() > 0;
    if (bloom && !blur) {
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
