// The canvas's inner loops: the plain-colour blend gives what the bilinear span gives over
// a region of one colour, its SSE2 and AVX2 paths agree, and a plain image stretched over a
// frame lays exactly one colour over every pixel it covers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/video/Canvas.h"
#include "engine/video/Image.h"
#include "engine/video/PixelOps.h"
#include "engine/video/detail/CanvasKernels.h"
#include "engine/video/detail/CanvasRaster.h"

using namespace engine;

namespace {

// Premultiplied pixels of every kind: opaque, translucent, clear.
std::vector<uint32_t> Scrambled(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> p(n);
    for (uint32_t& v : p) {
        const uint32_t a = rng() % 4 == 0 ? 255 : rng() % 256;
        auto ch = [&] { return a == 0 ? 0u : rng() % (a + 1); };
        v = (a << 24) | (ch() << 16) | (ch() << 8) | ch();
    }
    return p;
}

bool MachineHasAvx2() {
#if defined(NEMBRA_CANVAS_AVX2)
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

struct BlendCase {
    uint32_t texel;
    pixel::Tint tint;
    bool alpha;
};

const BlendCase kBlendCases[] = {
    {0xFFFFFFFFu, {}, true},                     // opaque white
    {0xFFFFFFFFu, {115, 30, 70, 110}, true},     // a translucent cover
    {0xFFFFFFFFu, {2, 1, 2, 2}, true},           // almost faded out
    {0x80402010u, {}, true},                     // a translucent texel
    {0xC0C08040u, {200, 150, 100, 50}, false},   // added
    {0xFFFFFFFFu, {256, 256, 256, 256}, false},  // added white saturates
};

}  // namespace

#if defined(__SSE2__)
TEST(CanvasKernels, ThePlainBlendGivesTheBilinearSpanOfAPlainRegion) {
    for (const BlendCase& k : kBlendCases) {
        const std::vector<uint32_t> tex(16, k.texel);  // 4 x 4 texels of one colour
        const uint32_t colour = k.tint.IsIdentity() ? k.texel : pixel::Apply(k.texel, k.tint);
        for (int n : {1, 3, 4, 7, 8, 9, 31, 64}) {
            const std::vector<uint32_t> before = Scrambled(size_t(n), unsigned(n));
            // Every column inside the quad: no edge coverage.
            const canvas::SpanEdges edges{0, n, 0, 0.5f, 0, 0.5f, 1, 1};
            auto sampled = before, blended = before;
            canvas::BilinearSpanSse2(sampled.data(), 0, n, 0x14CCC, 0x18000, 0x0123, 0x0040, tex.data(), 4, 0, 4, 0, 4,
                                     3, 3, k.tint, k.tint.IsIdentity(), k.alpha, edges);
            canvas::BlendSpanSse2(blended.data(), size_t(n), colour, k.alpha);
            EXPECT_EQ(blended, sampled) << std::hex << k.texel << " n=" << std::dec << n;
            auto dispatched = before;
            canvas::BlendSpan(dispatched.data(), size_t(n), colour, k.alpha);
            EXPECT_EQ(dispatched, sampled) << std::hex << k.texel << " n=" << std::dec << n;
        }
    }
}
#endif

#if defined(NEMBRA_CANVAS_AVX2)
TEST(CanvasKernels, ThePlainBlendsAvx2PathGivesItsSse2Pixels) {
    if (!MachineHasAvx2()) GTEST_SKIP() << "no AVX2 here";
    for (const BlendCase& k : kBlendCases) {
        const uint32_t colour = k.tint.IsIdentity() ? k.texel : pixel::Apply(k.texel, k.tint);
        for (int n : {8, 9, 15, 16, 33, 100}) {
            const std::vector<uint32_t> before = Scrambled(size_t(n), unsigned(7 * n));
            auto sse = before, avx = before;
            canvas::BlendSpanSse2(sse.data(), size_t(n), colour, k.alpha);
            canvas::BlendSpanAvx2(avx.data(), size_t(n), colour, k.alpha);
            EXPECT_EQ(avx, sse) << std::hex << k.texel << " n=" << std::dec << n;
        }
    }
}
#endif

#if defined(NEMBRA_CANVAS_AVX2)
TEST(CanvasKernels, AnImageDrawnTexelForPixelGivesTheSse2BilinearPixels) {
    if (!MachineHasAvx2()) GTEST_SKIP() << "no AVX2 here";
    // A 24 x 6 region (from texel 3, 1) of a 30 x 8 texture; the spans start left of the
    // region and run past its right side, where the texels are clamped.
    const std::vector<uint32_t> tex = Scrambled(30 * 8, 11);
    const pixel::Tint tints[] = {{256, 256, 256, 256}, {200, 120, 60, 180}};
    for (const pixel::Tint& tint : tints)
        for (const bool alpha : {true, false})
            for (const int startTexel : {-4, 0, 3, 9})
                for (const int n : {8, 9, 15, 16, 23, 40}) {
                    for (const int texelRow : {-1, 0, 4, 7}) {
                        const int32_t fs = startTexel * 0x10000 + 0x00FF, ft = texelRow * 0x10000 + 0x0042;
                        // Edge coverage on the first and last three columns.
                        const canvas::SpanEdges edges{3, n - 3, 0.04f, 0.01f, 0, 0.5f, 0.03f, 1};
                        const std::vector<uint32_t> before = Scrambled(size_t(n), unsigned(n + startTexel + 40));
                        auto sse = before, avx = before;
                        canvas::BilinearSpanSse2(sse.data(), 0, n, fs, ft, 0x10000, 0, tex.data(), 30, 3, 27, 1, 7, 23,
                                                 5, tint, tint.IsIdentity(), alpha, edges);
                        canvas::BilinearSpan(avx.data(), 0, n, fs, ft, 0x10000, 0, tex.data(), 30, 3, 27, 1, 7, 23, 5,
                                             tint, tint.IsIdentity(), alpha, edges);
                        ASSERT_EQ(avx, sse)
                            << "start " << startTexel << " n " << n << " row " << texelRow << " alpha " << alpha;
                    }
                }
}
#endif

#if defined(NEMBRA_CANVAS_AVX2)
// Spans whose texel neighbourhoods reach past the region on every side, where the texels
// are clamped to its edges: scaled, rotated and mirrored steps, and regions down to one
// texel across.
struct ClampCase {
    int rx0, rx1, ry0, ry1;    // the region within a 30 x 8 texture
    int32_t fs, ft, dfs, dft;  // 16.16 texel position of the first pixel and its step
};
const ClampCase kClampCases[] = {
    {3, 27, 1, 7, -6 * 0x10000 + 0x3456, -2 * 0x10000 + 0x0F00, 0x0C000, 0x01800},   // in from the top left
    {3, 27, 1, 7, 30 * 0x10000 + 0x0101, 9 * 0x10000 + 0x8000, -0x0B000, -0x02200},  // back from the bottom right
    {3, 27, 1, 7, 2 * 0x10000 + 0xFF00, 6 * 0x10000 + 0x4000, 0x05555, 0x00000},     // along the last row and past
    {3, 27, 1, 7, 26 * 0x10000 + 0x8000, 0 * 0x10000 + 0x1234, 0x00000, 0x03000},    // down the last column
    {3, 27, 1, 7, -40 * 0x10000, -40 * 0x10000, 0x20000, 0x20000},                   // far outside, then across
    {10, 12, 2, 4, 8 * 0x10000 + 0x2000, 1 * 0x10000 + 0xC000, 0x01000, 0x00800},    // a 2 x 2 region
    {10, 11, 2, 6, 8 * 0x10000 + 0x2000, 1 * 0x10000 + 0xC000, 0x01000, 0x00800},    // one texel wide
    {4, 20, 3, 4, 2 * 0x10000 + 0x2000, 2 * 0x10000 + 0x8000, 0x08000, 0x00400},     // one texel high
};

TEST(CanvasKernels, SpansReachingPastTheRegionGiveTheSse2PixelsOfClampedTexels) {
    if (!MachineHasAvx2()) GTEST_SKIP() << "no AVX2 here";
    const std::vector<uint32_t> tex = Scrambled(30 * 8, 23);
    const pixel::Tint tints[] = {{256, 256, 256, 256}, {200, 120, 60, 180}};
    int caseNo = 0;
    for (const ClampCase& c : kClampCases) {
        ++caseNo;
        const unsigned innerW = unsigned(c.rx1 - c.rx0 - 1), innerH = unsigned(c.ry1 - c.ry0 - 1);
        for (const pixel::Tint& tint : tints)
            for (const bool alpha : {true, false})
                for (const int n : {8, 13, 40, 64}) {
                    const canvas::SpanEdges edges{2, n - 2, 0.04f, 0.01f, 0, 0.5f, 0.03f, 1};
                    const std::vector<uint32_t> before = Scrambled(size_t(n), unsigned(n + 100 * caseNo));
                    auto sse = before, avx = before;
                    canvas::BilinearSpanSse2(sse.data(), 0, n, c.fs, c.ft, c.dfs, c.dft, tex.data(), 30, c.rx0, c.rx1,
                                             c.ry0, c.ry1, innerW, innerH, tint, tint.IsIdentity(), alpha, edges);
                    canvas::BilinearSpanAvx2(avx.data(), 0, n, c.fs, c.ft, c.dfs, c.dft, tex.data(), 30, c.rx0, c.rx1,
                                             c.ry0, c.ry1, innerW, innerH, tint, tint.IsIdentity(), alpha, edges);
                    ASSERT_EQ(avx, sse) << "case " << caseNo << " n " << n << " alpha " << alpha;
                }
    }
}
#endif

TEST(CanvasKernels, APlainImageStretchedOverTheFrameLaysOneColourOverEveryPixel) {
    struct Case {
        Color tint;
        BlendMode mode;
        float turn;
    };
    const Case cases[] = {
        {{0.2f, 0.5f, 0.9f, 0.45f}, BlendMode::Alpha, 0},
        {{1, 1, 1, 0.8f}, BlendMode::Alpha, 30},
        {{0.7f, 0.3f, 0.1f, 0.6f}, BlendMode::Additive, 0},
        {{1, 1, 1, 1}, BlendMode::Alpha, 10},
    };
    auto square = Image::Create(16, 16);
    square->Fill(Color::White());
    for (const Case& k : cases) {
        // The square reaches far past every side, as a full-screen cover does.
        const Affine2 quad = Affine2::TRS({32, 24}, k.turn, {2000, 2000}) * Affine2{1, 0, 0, 1, -0.5f, -0.5f};
        ImageDrawOptions options;
        options.tint = k.tint;
        Canvas alone(64, 48);
        alone.SetBlendMode(k.mode);
        alone.DrawImage(*square, quad, options);
        const uint32_t colour = alone.Pixels()[0];
        Canvas frame(64, 48);
        const std::vector<uint32_t> before = Scrambled(64 * 48, 3);
        std::copy(before.begin(), before.end(), frame.Pixels());
        frame.SetBlendMode(k.mode);
        frame.DrawImage(*square, quad, options);
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_EQ(alone.Pixels()[i], colour) << i;
            const uint32_t want =
                k.mode == BlendMode::Alpha ? pixel::Over(before[i], colour) : pixel::AddSaturate(before[i], colour);
            ASSERT_EQ(frame.Pixels()[i], want) << i;
        }
    }
}

TEST(CanvasKernels, ACoverFadedBelowOneLevelLeavesTheFrameAsItWas) {
    auto square = Image::Create(16, 16);
    square->Fill(Color::White());
    Canvas frame(40, 30);
    const std::vector<uint32_t> before = Scrambled(40 * 30, 5);
    std::copy(before.begin(), before.end(), frame.Pixels());
    ImageDrawOptions options;
    options.tint = {0.1f, 0.1f, 0.1f, 0.003f};
    // Its edges cross the frame too.
    frame.DrawImage(*square, Rect{-5, 10, 30, 40}, options);
    EXPECT_EQ(std::vector<uint32_t>(frame.Pixels(), frame.Pixels() + before.size()), before);
}

#if defined(__SSE2__)
TEST(CanvasKernels, TheColumnsOfARowAreTheSameFourQuotientsAtATime) {
    // Rows of quads at every angle and scale, the grown and the shrunk ranges, with the
    // row's clip narrower and wider than the quad.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int rows = 0;
    for (int i = 0; i < 20000; ++i) {
        const float scale = std::pow(10.0f, unit(rng) * 3.0f);  // 0.001 .. 1000 pixels a unit
        const float ua = unit(rng) / scale, vb = unit(rng) / scale;
        if (std::fabs(ua) < 1e-12f || std::fabs(vb) < 1e-12f) continue;
        const float uRow = unit(rng) * 3.0f, vRow = unit(rng) * 3.0f;
        const float grown = unit(rng) * 0.5f * std::fabs(ua);
        const int cx0 = static_cast<int>(rng() % 50), cx1 = cx0 + static_cast<int>(rng() % 400);
        for (const float g : {grown, -grown}) {
            int from = 0, to = 0, fromSse = 0, toSse = 0;
            canvas::RowColumns(ua, vb, uRow, vRow, g, g * 0.7f, cx0, cx1, from, to);
            canvas::RowColumnsSse2(ua, vb, uRow, vRow, g, g * 0.7f, cx0, cx1, fromSse, toSse);
            ASSERT_EQ(fromSse, from) << "case " << i;
            ASSERT_EQ(toSse, to) << "case " << i;
            rows += from < to;
        }
    }
    EXPECT_GT(rows, 1000);  // most rows cross their quad
}
#endif
