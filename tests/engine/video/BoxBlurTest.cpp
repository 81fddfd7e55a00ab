#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/video/BoxBlur.h"

using engine::BoxBlur;

namespace {

// Sizes where the window is narrower than, as wide as and wider than the row (of two
// values at least: the passes side by side and down leave a single value to the caller).
struct Shape {
    int n, radius;
};
const Shape kShapes[] = {{2, 5}, {7, 1}, {12, 12}, {40, 3}, {90, 12}};

// Rgb values with runs of +0, as the bright part of a frame has.
std::vector<float> Values(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    std::vector<float> v(count + 4, 0.0f);  // four spare floats after the last
    for (size_t i = 0; i < count; ++i) v[i] = (i / 9) % 3 == 0 ? 0.0f : value(random);
    return v;
}

void ExpectSameBits(float got, float want, const char* what, int n, int radius, size_t i) {
    ASSERT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
        << what << " n " << n << " radius " << radius << " at " << i;
}

}  // namespace

TEST(BoxBlur, FourRowsSideBySideGiveEachRowTheSumsOfItsOwnPass) {
    for (const Shape& s : kShapes) {
        const size_t stride = size_t(s.n) * 3;
        const std::vector<float> src = Values(stride * 4, 7u + unsigned(s.n));
        std::vector<float> together(src.size(), 0.0f), alone(stride);
        BoxBlur::PassRows<4>(src.data(), together.data(), s.n, stride, s.radius);
        for (int row = 0; row < 4; ++row) {
            BoxBlur::Pass(src.data() + row * stride, alone.data(), s.n, 3, s.radius);
            for (size_t i = 0; i < stride; ++i)
                ExpectSameBits(together[row * stride + i], alone[i], "four rows", s.n, s.radius, i);
        }
    }
}

TEST(BoxBlur, APassDownTheColumnsGivesEachColumnTheSumsOfAPassAlongIt) {
    // Columns of rgb values `columns` wide; the pass down them against Pass over each
    // column laid out as a row.
    constexpr int kColumns = 5;
    for (const Shape& s : kShapes) {
        for (const int zeroRows : {0, 3, s.n}) {
            const int rows = s.n, width = kColumns * 3;
            std::vector<float> src = Values(size_t(rows) * width, 11u + unsigned(rows));
            for (int y = 0; y < std::min(zeroRows, rows); ++y)
                std::fill(src.begin() + y * width, src.begin() + (y + 1) * width, 0.0f);
            BoxBlur::DownPass pass;
            pass.Begin(rows, width, s.radius, zeroRows);
            std::vector<float> down(size_t(rows) * width);
            for (int y = 0; y < rows; ++y)
                pass.Make(down.data() + y * width, [&](int row) { return src.data() + row * width; });
            for (int c = 0; c < kColumns; ++c) {
                std::vector<float> column(size_t(rows) * 3 + 4), along(size_t(rows) * 3);
                for (int y = 0; y < rows; ++y)
                    for (int k = 0; k < 3; ++k) column[y * 3 + k] = src[y * width + c * 3 + k];
                BoxBlur::Pass(column.data(), along.data(), rows, 3, s.radius);
                for (int y = 0; y < rows; ++y)
                    for (int k = 0; k < 3; ++k)
                        ExpectSameBits(down[y * width + c * 3 + k], along[y * 3 + k], "down", s.n, s.radius, size_t(y));
            }
            for (int y = 0; y < pass.ZeroRows(); ++y)
                for (int e = 0; e < width; ++e) ASSERT_EQ(std::bit_cast<uint32_t>(down[y * width + e]), 0u);
        }
    }
}

TEST(BoxBlur, AllZeroSeesAnyBitSet) {
    std::vector<float> v(37, 0.0f);
    EXPECT_TRUE(BoxBlur::AllZero(v.data(), v.size()));
    for (const size_t at : {size_t{0}, size_t{17}, size_t{36}}) {
        v.assign(37, 0.0f);
        v[at] = -0.0f;  // not +0: a blur of it is not +0 either
        EXPECT_FALSE(BoxBlur::AllZero(v.data(), v.size())) << at;
    }
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
TEST(BoxBlur, ThreePassesOnEightRowsGiveEachRowItsThreePassesInTurn) {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here";
    for (const Shape& s : kShapes) {
        // Rows a little longer than their pixels, as a band of a wider buffer is.
        const size_t stride = size_t(s.n) * 3 + 6;
        std::vector<float> rows = Values(stride * 8, 19u + unsigned(s.n));
        const std::vector<float> before = rows;
        BoxBlur::ThreePassesOnEightRows(rows.data(), stride, s.n, s.radius);
        std::vector<float> a(size_t(s.n) * 3 + 4), b(a.size());
        for (int row = 0; row < 8; ++row) {
            std::copy(before.begin() + std::ptrdiff_t(row * stride),
                      before.begin() + std::ptrdiff_t(row * stride + size_t(s.n) * 3), a.begin());
            BoxBlur::Pass(a.data(), b.data(), s.n, 3, s.radius);
            BoxBlur::Pass(b.data(), a.data(), s.n, 3, s.radius);
            BoxBlur::Pass(a.data(), b.data(), s.n, 3, s.radius);
            for (size_t i = 0; i < size_t(s.n) * 3; ++i)
                ExpectSameBits(rows[row * stride + i], b[i], "eight rows", s.n, s.radius, i);
            // The floats between one row's last pixel and the next row are left alone.
            for (size_t i = size_t(s.n) * 3; i < stride; ++i)
                ExpectSameBits(rows[row * stride + i], before[row * stride + i], "after the row", s.n, s.radius, i);
        }
    }
}
#endif
