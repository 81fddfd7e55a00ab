#pragma once
// Turns a style's sprite descriptions into drawable sprites. Shapes are drawn in their own
// colour (white for the usual palette-tinted artwork) into a square picture of
// kStandardPixels across at scale 1, so that a sprite of scale 1 is kStandardSize world
// units wide; images are loaded from the content folder and fitted to the same size along
// their wider side; a glyph is the text drawn with the system font, kStandardSize high.
//
// Each description is made once and then served from a cache, so equal descriptions give
// the same sprite. A description of nothing gives null. A glyph that cannot be drawn (no
// font on the system) logs an error and gives null; an unreadable image logs an error and
// gives the engine's white stand-in square.
#include <memory>

#include "themes/styles/SpriteDescription.h"

namespace engine {
class Sprite;
}

namespace ProjectNembra {

class SpriteFactory {
public:
    // Pixels across a sprite of scale 1, and its size in world units.
    static constexpr int kStandardPixels = 128;
    static constexpr float kStandardSize = 1.0f;

    static std::shared_ptr<engine::Sprite> Get(const SpriteDescription& description);
    // Sprites made so far that are still cached.
    static int CachedCount();
    // Forgets every cached sprite (sprites in use stay alive with their users).
    static void ClearCache();
};

}  // namespace ProjectNembra
