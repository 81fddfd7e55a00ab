// The quarter image packed and scaled back up: the AVX2 path (where the machine has it)
// gives the SSE2 path's pixels, and both give what the rule in UpsampleKernels.h says, for
// rows of every width and quarter rows with clear runs.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/video/PixelOps.h"
#include "engine/video/detail/UpsampleKernels.h"

using namespace engine;

namespace {

// Glow colours (no alpha) with clear runs, as a packed quarter row has.
std::vector<uint32_t> QuarterRow(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> q(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) q[size_t(i)] = (i / 7) % 3 == 0 ? 0u : rng() & 0x00FFFFFFu;
    return q;
}

std::vector<uint32_t> FrameRow(int w, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (uint32_t& p : row) p = rng() | 0xFF000000u;
    return row;
}

// Frame pixel x's share of the quarter row, as the header puts it.
uint32_t ScaledUp(const std::vector<uint32_t>& mix, int x) {
    const int qw = static_cast<int>(mix.size());
    if (x < 2) return mix[0];
    const int q = (x - 2) / 4;
    if (q + 1 >= qw) return mix[size_t(qw - 1)];
    return pixel::Lerp(mix[size_t(q)], mix[size_t(q) + 1], uint32_t(32 + 64 * ((x - 2) % 4)));
}

const int kWidths[] = {1, 2, 5, 9, 30, 33, 64, 67, 270};  // quarter pixels

}  // namespace

TEST(UpsampleKernels, AFrameRowGetsTheQuarterRowScaledUpOnEveryPath) {
    for (const int qw : kWidths)
        for (const int w : {4 * qw - 3, 4 * qw - 1, 4 * qw}) {
            if (w < 1) continue;
            const std::vector<uint32_t> mix = QuarterRow(qw, unsigned(qw)), before = FrameRow(w, unsigned(w));
            std::vector<uint32_t> added = before, addedSse = before, replaced = before;
            upsample::AddRow(added.data(), mix.data(), qw, w);
            upsample::AddRow(addedSse.data(), mix.data(), qw, w, false);
            upsample::ReplaceRow(replaced.data(), mix.data(), qw, w);
            for (int x = 0; x < w; ++x) {
                const uint32_t s = ScaledUp(mix, x);
                ASSERT_EQ(added[size_t(x)], pixel::AddSaturate(before[size_t(x)], s)) << "qw " << qw << " x " << x;
                ASSERT_EQ(addedSse[size_t(x)], added[size_t(x)]) << "qw " << qw << " x " << x;
                ASSERT_EQ(replaced[size_t(x)], (before[size_t(x)] & 0xFF000000u) | (s & 0x00FFFFFFu))
                    << "qw " << qw << " x " << x;
            }
        }
}

TEST(UpsampleKernels, QuarterRowsMixAndPackTheSameOnEveryPath) {
    for (const int n : kWidths) {
        const std::vector<uint32_t> a = QuarterRow(n, 3u * unsigned(n)), b = QuarterRow(n, 5u * unsigned(n) + 1);
        for (const uint32_t wy : {0u, 32u, 96u, 160u, 224u, 256u}) {
            std::vector<uint32_t> mixed(static_cast<size_t>(n)), mixedSse(static_cast<size_t>(n));
            const bool any = upsample::LerpRows(a.data(), b.data(), wy, mixed.data(), n);
            const bool anySse = upsample::LerpRows(a.data(), b.data(), wy, mixedSse.data(), n, false);
            EXPECT_EQ(any, anySse);
            bool seen = false;
            for (int q = 0; q < n; ++q) {
                ASSERT_EQ(mixed[size_t(q)], pixel::Lerp(a[size_t(q)], b[size_t(q)], wy)) << "n " << n << " q " << q;
                ASSERT_EQ(mixedSse[size_t(q)], mixed[size_t(q)]);
                seen = seen || mixed[size_t(q)] != 0;
            }
            EXPECT_EQ(any, seen);
        }
        // Quarter pixels past white and below black are held to the ends.
        std::mt19937 rng(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> value(-0.2f, 1.3f);
        std::vector<float> rgb(static_cast<size_t>(n) * 3);
        for (float& v : rgb) v = value(rng);
        const float gain[3] = {0.9f, 0.6f, 1.4f};
        std::vector<uint32_t> packed(static_cast<size_t>(n)), packedSse(static_cast<size_t>(n));
        const uint32_t bits = upsample::PackRow(rgb.data(), packed.data(), n, gain);
        const uint32_t bitsSse = upsample::PackRow(rgb.data(), packedSse.data(), n, gain, false);
        uint32_t all = 0;
        for (int q = 0; q < n; ++q) {
            ASSERT_EQ(packed[size_t(q)], upsample::PackRgb(rgb.data() + q * 3, gain) & 0x00FFFFFFu) << "q " << q;
            ASSERT_EQ(packedSse[size_t(q)], packed[size_t(q)]);
            all |= packed[size_t(q)];
        }
        EXPECT_EQ(bits != 0, all != 0);
        EXPECT_EQ(bitsSse != 0, all != 0);
    }
}
