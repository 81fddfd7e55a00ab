/*
 * Checks which palette list, or a coin toss between the two, follows from a colour mode and the
 * screen's appearance.
 */
#include <gtest/gtest.h>

#include "themes/palettes/PaletteChoice.h"

using namespace ProjectNembra;

TEST(PaletteChoiceTest, ModeAndAppearanceGiveTheListOrTheCoin) {
    struct Case {
        int mode;
        ScreenMode appearance;
        PaletteChoice expected;
    };
    // The first flag asks for the coin, the second for the dark list. Only mode 4 depends on the
    // appearance; unknown modes and appearances end on the coin.
    const PaletteChoice dark{false, true}, light{false, false}, coin{true, false};
    const Case cases[] = {
        {1, ScreenMode::Light, dark},          {2, ScreenMode::Dark, light},  {3, ScreenMode::Dark, coin},
        {4, ScreenMode::Dark, dark},           {4, ScreenMode::Light, light}, {4, ScreenMode::Undefined, coin},
        {0, ScreenMode::Dark, coin},           {5, ScreenMode::Light, coin},  {-1, ScreenMode::Dark, coin},
        {4, static_cast<ScreenMode>(9), coin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaletteChoice::For(static_cast<ColorMode>(c.mode), c.appearance), c.expected)
            << "mode " << c.mode << ", appearance " << static_cast<int>(c.appearance);
    }
}
