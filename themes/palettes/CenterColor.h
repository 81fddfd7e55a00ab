#pragma once
// A colour pair for the centre: its base circle and shadow, and its diamond.
#include "engine/platform/Math.h"

namespace ProjectNembra {

struct CenterColor {
    engine::Color backgroundColor = engine::Color::Clear();
    engine::Color diamondColor = engine::Color::Clear();
    bool operator==(const CenterColor&) const = default;
};

}  // namespace ProjectNembra
