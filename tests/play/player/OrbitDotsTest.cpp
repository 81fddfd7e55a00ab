/*
 * Checks a row of colour dots in which a colour takes at most one dot and the filled dots stay
 * packed at the front. AddDot and RemoveDot change Dots and ActiveDotCount together, and free dots
 * carry DefaultColor. That colour is read from the shared palette in Gaming at wake and again on a
 * style change, which also empties the row.
 */
#include "../PlayFixture.h"

#include <memory>

#include "play/player/OrbitDots.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using engine::Color;

namespace {
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class OrbitDotsTest : public PlayTest {
protected:
    // The object stays inactive until Dots has its size, because waking paints the dots that are
    // already in the row.
    OrbitDots* MakeDots(int count) {
        engine::Object* hud = engine::Object::Create("HUD");
        hud->SetActive(false);
        auto* dots = hud->AddComponent<OrbitDots>();
        dots->Dots.assign(count, Color{});
        hud->SetActive(true);
        return dots;
    }
};

TEST_F(OrbitDotsTest, RemovingTheMiddleColourPacksTheRow) {
    OrbitDots* d = MakeDots(4);
    const Color free = d->DefaultColor;
    d->AddDot(kRed);
    d->AddDot(kGreen);
    d->AddDot(kBlue);
    d->RemoveDot(kGreen);
    EXPECT_EQ(d->ActiveDotCount, 2);
    EXPECT_EQ(d->Dots[0], kRed);
    EXPECT_EQ(d->Dots[1], kBlue);
    EXPECT_EQ(d->Dots[2], free);
    EXPECT_EQ(d->Dots[3], free);
}

// No count is kept per colour: after two adds, the first removal already frees the dot.
TEST_F(OrbitDotsTest, OneColourIsShownOnceAndRemovedOnce) {
    OrbitDots* d = MakeDots(3);
    d->AddDot(kRed);
    d->AddDot(kRed);
    EXPECT_EQ(d->ActiveDotCount, 1);
    d->RemoveDot(kRed);
    EXPECT_EQ(d->ActiveDotCount, 0);
    d->RemoveDot(kRed);  // the second satellite's release finds nothing
    EXPECT_EQ(d->ActiveDotCount, 0);
}

TEST_F(OrbitDotsTest, CountStaysInsideTheRow) {
    OrbitDots* d = MakeDots(2);
    d->AddDot(kRed);
    d->AddDot(kGreen);
    d->AddDot(kBlue);  // no free dot left
    EXPECT_EQ(d->ActiveDotCount, 2);
    // Blue was dropped; it did not overwrite the last dot.
    EXPECT_EQ(d->Dots[1], kGreen);
    // The free dots' own colour neither fills nor frees dots.
    d->RemoveDot(d->DefaultColor);
    EXPECT_EQ(d->ActiveDotCount, 2);
    // The row is emptied first, so the zero below means the free colour was refused and not that
    // the row was full.
    d->RemoveDot(kRed);
    d->RemoveDot(kGreen);
    d->AddDot(d->DefaultColor);
    EXPECT_EQ(d->ActiveDotCount, 0);

    OrbitDots* none = MakeDots(0);
    none->AddDot(kRed);
    EXPECT_EQ(none->ActiveDotCount, 0);
}

TEST_F(OrbitDotsTest, TakesThePaletteAtWakeAndOnStyleChangesAndLeavesTheRegistryWhenDestroyed) {
    auto palette = std::make_shared<ColorPalette>();
    palette->backgroundFromColor = Color{0.1f, 0.2f, 0.3f, 1};
    palette->ContrastHigh = Color{0.9f, 0.9f, 0.9f, 1};
    // Has to be in place before MakeDots, since waking reads it.
    Gaming::colorPalette = palette;
    OrbitDots* d = MakeDots(3);
    EXPECT_EQ(Gaming::Dots.Get(), d);
    EXPECT_EQ(d->DefaultColor, palette->backgroundFromColor);
    EXPECT_EQ(d->SliderBg, palette->backgroundFromColor);
    EXPECT_EQ(d->MinimumOrbitDotsBg, palette->ContrastHigh);
    EXPECT_EQ(d->Dots[2], palette->backgroundFromColor);

    d->AddDot(kRed);
    auto next = std::make_shared<ColorPalette>();
    next->backgroundFromColor = Color{0.5f, 0.5f, 0.5f, 1};
    Gaming::colorPalette = next;
    // Calling the event is what makes the dots take the new palette; the red dot is cleared with
    // it.
    Gaming::StyleSetted();
    EXPECT_EQ(d->ActiveDotCount, 0);
    EXPECT_EQ(d->Dots[0], next->backgroundFromColor);
    EXPECT_EQ(d->MiniMapBorderImg, next->backgroundFromColor);
    EXPECT_EQ(d->SliderBg, palette->backgroundFromColor);  // only at wake

    engine::Object::Destroy(&d->gameObject());
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(Gaming::Dots);
    // With no subscriber left, a later style change cannot call into the destroyed component.
    EXPECT_EQ(Gaming::StyleSetted.Count(), 0u);
}

}  // namespace
