#pragma once
// How a style dresses the satellites.
#include <cstdint>
#include <utility>

namespace ProjectNembra {

enum class OrbitType : std::int32_t {
    // Palette-tinted sprite with a letter; one player variant per StringElements entry.
    ColorTextSprite = 0,
    // Palette-tinted sprites without letters; no player variant (player index 0).
    ColorSprite = 1,
    // Untinted artwork, one variant per SpriteElements entry, coloured by SpriteDominantColors.
    Sprite = 2,
};

// The names assets may use instead of the numbers.
inline constexpr std::pair<const char*, OrbitType> kOrbitTypeNames[] = {
    {"ColorTextSprite", OrbitType::ColorTextSprite},
    {"ColorSprite", OrbitType::ColorSprite},
    {"Sprite", OrbitType::Sprite},
};

}  // namespace ProjectNembra
