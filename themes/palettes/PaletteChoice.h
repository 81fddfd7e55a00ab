#pragma once
// Which palette list the stored colour mode asks for: the arguments of
// ColorOrganizer::RandomPalette. Dark and Light take their list; Auto follows the device's
// appearance and tosses the coin when the appearance is undefined; Random and any value
// outside the declared modes toss the coin.
#include "core/device/ScreenMode.h"
#include "core/records/ColorMode.h"

namespace ProjectNembra {

struct PaletteChoice {
    bool isRand = true;
    bool IsDark = false;

    static PaletteChoice For(ColorMode mode, ScreenMode appearance);
    bool operator==(const PaletteChoice&) const = default;
};

}  // namespace ProjectNembra
