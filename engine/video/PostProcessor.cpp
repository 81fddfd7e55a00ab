#include "engine/video/PostProcessor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define NEMBRA_POST_AVX2 1  // the eight-row blur can be asked for
#endif

#include "engine/video/BoxBlur.h"
#include "engine/video/Canvas.h"
#include "engine/video/CpuFeatures.h"
#include "engine/video/Image.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PostEffects.h"
#include "engine/video/detail/BloomKernels.h"
#include "engine/video/detail/UpsampleKernels.h"

namespace engine {
namespace {
using bloom::BrightPart;
using bloom::kFactor;
using bloom::QuarterRgb;
#if defined(__SSE2__)
using bloom::QuarterSse2;
#endif
// The frame rows a quarter row is made of (the middle two of its four), within the frame.
int FirstSourceRow(int qy, int h) { return std::min(h - 1, qy * kFactor + 1); }
int LastSourceRow(int qy, int h) { return std::min(h - 1, FirstSourceRow(qy, h) + 1); }

// Splits [0, n) into chunks and runs f(begin, end) for each, across threads.
template <class F>
void ForChunks(int n, F&& f) {
    // Up to four chunks per thread let a thread that finishes early take another, while a chunk
    // keeps at least 16 items once n reaches 16. With n = 270 and four threads there are 16
    // chunks, the first two being [0, 16) and [16, 33): neighbours share an edge, so nothing is
    // skipped or done twice.
    const int chunks = std::clamp(n / 16, 1, 4 * ParallelFor::ThreadCount());
    ParallelFor::Run(chunks, [&](int c) { f(n * c / chunks, n * (c + 1) / chunks); });
}

}  // namespace

void PostProcessor::Downsample(const Canvas& frame) {
    // Rounds up so that a partial block at the right or bottom edge still gets a quarter pixel: a
    // width of 1922 gives 481.
    qw_ = std::max(1, (frame.Width() + kFactor - 1) / kFactor);
    qh_ = std::max(1, (frame.Height() + kFactor - 1) / kFactor);
    quarter_.resize(size_t(qw_) * qh_ * 3);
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

// Turns a blur radius in quarter pixels into the box radius of each of the three passes, rounded
// to the nearest whole number: 7.4 gives 4, and anything below 0.85 gives 0, which means no blur.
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
        tmp4.resize(size_t(qw_) * 3 * kRows);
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
    // Radius 0 leaves the buffer as it is, which is what the passes would give as well.
    if (r == 0) return;
    ForChunks(qh_, [&](int begin, int end) { BlurRowsAcross(buf.data(), begin, end, r); });
    BlurColumnsDown(buf, r);
}

void PostProcessor::UpsampleReplace(Canvas& frame, const std::vector<float>& src) {
    const float one[3] = {1, 1, 1};
    packed_.resize(size_t(qw_) * qh_);
    ForChunks(qh_, [&](int begin, int end) {
        for (size_t i = size_t(begin) * qw_; i < size_t(end) * qw_; ++i)
            packed_[i] = upsample::PackRgb(src.data() + i * 3, one);
    });
    uint32_t* px = frame.Pixels();
    const int w = frame.Width(), h = frame.Height(), qw = qw_, qh = qh_;
    // The quarter image scaled up bilinearly (as in AddPacked) replaces the colour and
    // keeps the alpha.
    ForChunks(h, [&](int yBegin, int yEnd) {
        thread_local std::vector<uint32_t> mix;
        mix.resize(static_cast<size_t>(qw));
        for (int y = yBegin; y < yEnd; ++y) {
            const upsample::RowsAround around = upsample::RowsAroundFrameRow(y, qh);
            upsample::LerpRows(packed_.data() + size_t(around.q0) * qw, packed_.data() + size_t(around.q1) * qw,
                               around.w, mix.data(), qw);
            upsample::ReplaceRow(px + size_t(y) * w, mix.data(), qw, w);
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
            packed[i] = upsample::PackRgb(src.data() + i * 3, gain) & 0x00FFFFFFu;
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
    // Each frame row between the two quarter rows around it, then scaled up across.
    thread_local std::vector<uint32_t> mix;
    mix.resize(static_cast<size_t>(qw));
    for (int y = yBegin; y < yEnd; ++y) {
        const upsample::RowsAround around = upsample::RowsAroundFrameRow(y, qh);
        const uint32_t* a = packed + size_t(around.q0) * packedStride_;
        const uint32_t* b = packed + size_t(around.q1) * packedStride_;
        if (upsample::LerpRows(a, b, around.w, mix.data(), qw)) upsample::AddRow(px + size_t(y) * w, mix.data(), qw, w);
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
    quarter_.resize(size_t(qw_) * qh_ * 3);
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
            found |= upsample::PackRow(in, out, x1 - x0, gain);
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
