/*
 * Checks the conversion of hue, saturation and value to RGB against a table of known colours, then
 * draws seeded random colours and checks their range, their alpha and that they differ.
 */
#include <gtest/gtest.h>

#include "engine/platform/Hsv.h"
#include "engine/platform/Random.h"

using engine::Color;

namespace {

struct HsvCase {
    float h, s, v;
    Color rgb;
};

TEST(Hsv, HueSaturationAndValueGiveTheirColour) {
    // Hue is a fraction of a full turn, so the six pure colours lie a sixth apart. For 0.25, 0.5,
    // 0.8 the largest channel is 0.8 and the smallest 0.8 * (1 - 0.5) = 0.4; the hue is halfway
    // from yellow to green, which puts red midway at 0.6.
    const HsvCase cases[] = {
        {0, 1, 1, {1, 0, 0}},         // red
        {1.0f / 6, 1, 1, {1, 1, 0}},  // yellow
        {2.0f / 6, 1, 1, {0, 1, 0}},  // green
        {0.5f, 1, 1, {0, 1, 1}},      // cyan
        {4.0f / 6, 1, 1, {0, 0, 1}},  // blue
        {5.0f / 6, 1, 1, {1, 0, 1}},  // magenta
        {1, 1, 1, {1, 0, 0}},         // a full turn is red again
        {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f}},
        {0.3f, 0, 0.5f, {0.5f, 0.5f, 0.5f}},  // no saturation: grey
        {0.7f, 1, 0, {0, 0, 0}},              // no value: black
        {-1, 2, 3, {1, 0, 0}},                // clamped
    };
    for (const HsvCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ' ' << c.s << ' ' << c.v);
        const Color got = engine::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(got.a, 1);
    }
}

TEST(Hsv, RandomColoursStayInRangeWithFullAlphaAndVary) {
    engine::Random::InitState(3u);
    const Color first = engine::Random::ColorHSV();
    bool varied = false;
    for (int i = 0; i < 200; ++i) {
        const Color c = engine::Random::ColorHSV();
        for (float channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 1);
        }
        EXPECT_EQ(c.a, 1);
        // One colour unlike the first is enough; single repeats are allowed.
        varied = varied || !(c == first);
    }
    EXPECT_TRUE(varied);
}

}  // namespace
