#pragma once
// A style catalogue entry. It repeats what the market shows without loading the style:
// id, kind, name and earn rule are kept equal to the style asset's.
#include <cstdint>
#include <string>

#include "themes/styles/EarnType.h"
#include "themes/styles/OrbitType.h"
#include "themes/styles/SpriteDescription.h"

namespace ProjectNembra {

struct StylePath {
    // Equal to the style asset's Id.
    std::int32_t id = 0;
    OrbitType type = OrbitType::ColorTextSprite;
    std::string DisplayName;
    // Resource path of the style asset below the content folder ("styles/letters.json").
    std::string path;
    // Sample text and sprite shown in the market's style list.
    std::string exampleVal;
    SpriteDescription exampleSprite;
    // The sample is tinted with palette colours.
    bool isColorful = false;
    EarnType toEarn = EarnType::HIGH_SCORE;
    std::int32_t earnValue = 0;
    bool operator==(const StylePath&) const = default;
};

}  // namespace ProjectNembra
