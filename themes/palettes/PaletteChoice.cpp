/*
 * Maps a colour mode to a fixed dark list, a fixed light list or a coin toss.
 */
#include "themes/palettes/PaletteChoice.h"

namespace ProjectNembra {

PaletteChoice PaletteChoice::For(ColorMode mode, ScreenMode appearance) {
    switch (mode) {
        case ColorMode::Dark: return {false, true};
        case ColorMode::Light: return {false, false};
        case ColorMode::Auto:
            if (appearance == ScreenMode::Dark) return {false, true};
            if (appearance == ScreenMode::Light) return {false, false};
            // While isRand is set, IsDark has no say in the list.
            return {true, false};
        case ColorMode::Random: break;
    }
    return {true, false};
}

}  // namespace ProjectNembra
