#pragma once
// A decoration of a style: a sprite drawn with the satellite sprite named linkedTo, at
// localPosition relative to the satellite.
#include <string>

#include "engine/platform/Math.h"
#include "themes/styles/SpriteDescription.h"

namespace ProjectNembra {

struct AdditionalSprite {
    SpriteDescription sprite;
    engine::Vec2 localPosition;
    std::string linkedTo;
    bool operator==(const AdditionalSprite&) const = default;
};

}  // namespace ProjectNembra
