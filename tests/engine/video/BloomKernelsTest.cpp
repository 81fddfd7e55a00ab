// The glow's bright part taken a quarter row at a time: the AVX2 path (where the machine
// has it), the SSE2 one and the plain one give the same floats, bit for bit, whatever the
// row's width and wherever the threshold lies.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/video/detail/BloomKernels.h"

using namespace engine;

namespace {

// Two frame rows with dark runs, bright runs and everything between, as a drawn level has.
std::vector<uint32_t> FrameRow(int w, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        const int run = (x / 37) % 3;  // dark, bright, mixed
        auto ch = [&] { return run == 0 ? rng() % 40 : run == 1 ? 200 + rng() % 56 : rng() % 256; };
        row[size_t(x)] = 0xFF000000u | (ch() << 16) | (ch() << 8) | ch();
    }
    return row;
}

struct ThresholdCase {
    float threshold, softness;
};
const ThresholdCase kThresholds[] = {
    {0.7f, 0.2f},    // the levels' bloom
    {0.4f, 0.0f},    // a hard knee
    {0.0f, 0.5f},    // everything is bright
    {1.5f, 0.1f},    // nothing is
    {0.73f, 0.02f},  // a knee narrower than one step of the sums
    {std::numeric_limits<float>::quiet_NaN(), 0.2f},
};

}  // namespace

TEST(BloomKernels, EveryPathOfABrightRowGivesTheSameFloats) {
    for (const ThresholdCase& t : kThresholds) {
        const float knee = std::max(1e-4f, t.softness * 0.5f);
        const int darkBelow = bloom::LeastBrightSum(t.threshold, knee);
        for (const int w : {1, 5, 30, 33, 64, 67, 1080}) {
            const int qw = (w + bloom::kFactor - 1) / bloom::kFactor;
            const std::vector<uint32_t> r0 = FrameRow(w, unsigned(w)), r1 = FrameRow(w, unsigned(w) + 1);
            auto row = [&](bloom::Path path) {
                std::vector<float> out(size_t(qw) * 3, -1.0f);
                const bool any =
                    bloom::BrightRow(r0.data(), r1.data(), out.data(), qw, w, t.threshold, knee, darkBelow, path);
                bool seen = false;
                for (size_t i = 0; i < size_t(qw) * 3; ++i) seen = seen || out[i] != 0.0f;
                EXPECT_EQ(any, seen) << "threshold " << t.threshold << " w " << w << " path " << int(path);
                return out;
            };
            const std::vector<float> plain = row(bloom::Path::Plain), sse = row(bloom::Path::Sse2),
                                     best = row(bloom::Path::Best);
            for (size_t i = 0; i < size_t(qw) * 3; ++i) {
                ASSERT_EQ(std::bit_cast<uint32_t>(sse[i]), std::bit_cast<uint32_t>(plain[i]))
                    << "SSE2, threshold " << t.threshold << " w " << w << " at " << i;
                ASSERT_EQ(std::bit_cast<uint32_t>(best[i]), std::bit_cast<uint32_t>(plain[i]))
                    << "best, threshold " << t.threshold << " w " << w << " at " << i;
            }
        }
    }
}

TEST(BloomKernels, TheLeastBrightSumSplitsDarkFromBright) {
    // Against BrightPart itself: a quarter pixel of four equal values v has the sum 4v.
    for (const ThresholdCase& t : kThresholds) {
        if (std::isnan(t.threshold)) continue;
        const float knee = std::max(1e-4f, t.softness * 0.5f);
        const int least = bloom::LeastBrightSum(t.threshold, knee);
        if (least == 0) continue;  // every sum is bright, or none is
        for (int v = 0; v < 256; ++v) {
            const uint32_t px[2] = {0xFF000000u | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v),
                                    0xFF000000u | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v)};
            float rgb[3], out[3];
            bloom::QuarterRgb(px, px, 0, 2, rgb);
            bloom::BrightPart(rgb, out, t.threshold, knee);
            if (4 * v < least) {
                EXPECT_EQ(out[0], 0.0f) << "v " << v << " threshold " << t.threshold;
            } else {
                EXPECT_GT(out[0], 0.0f) << "v " << v << " threshold " << t.threshold;
            }
        }
    }
}

TEST(BloomKernels, AQuarterPixelJustBrightEnoughAmongDarkOnesKeepsItsGlowOnEveryPath) {
    // One quarter pixel whose green sum is exactly the least bright sum, the rest black:
    // the dark test must not take it for dark, wherever it falls among the eights.
    const float threshold = 0.7f, knee = 0.1f;
    const int least = bloom::LeastBrightSum(threshold, knee);
    ASSERT_GT(least, 0);
    const int w = 160, qw = w / bloom::kFactor;
    for (int at = 0; at < qw; at += 5) {
        std::vector<uint32_t> r0(size_t(w), 0xFF000000u), r1 = r0;
        // The middle two pixels of the block on both rows share the sum out.
        const int x = at * bloom::kFactor + 1;
        const uint32_t parts[4] = {uint32_t(least / 4), uint32_t(least / 4), uint32_t(least / 4),
                                   uint32_t(least - 3 * (least / 4))};
        r0[size_t(x)] |= parts[0] << 8;
        r0[size_t(x) + 1] |= parts[1] << 8;
        r1[size_t(x)] |= parts[2] << 8;
        r1[size_t(x) + 1] |= parts[3] << 8;
        for (const bloom::Path path : {bloom::Path::Best, bloom::Path::Sse2, bloom::Path::Plain}) {
            std::vector<float> out(size_t(qw) * 3, -1.0f);
            bloom::BrightRow(r0.data(), r1.data(), out.data(), qw, w, threshold, knee, least, path);
            EXPECT_GT(out[size_t(at) * 3 + 1], 0.0f) << "at " << at << " path " << int(path);
        }
    }
}
