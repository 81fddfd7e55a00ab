#pragma once
// One style as a data asset: how the satellites are dressed (letters on tinted sprites,
// tinted sprites, or artwork), the centre's sprites, decorations, the palettes the style
// may be shown with, and the earn rule. Loaded by resource path from a JSON file in the
// content folder whose keys are the field names below; a missing field keeps its default.
// Shared read-only at run time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/device/PixelBuffer.h"
#include "engine/platform/Math.h"
#include "themes/styles/AdditionalSprite.h"
#include "themes/styles/EarnType.h"
#include "themes/styles/OrbitType.h"
#include "themes/styles/SpriteDescription.h"

namespace ProjectNembra {

class AssetReader;

class SceneStyle {
public:
    std::int32_t Id = 0;
    // Shown to the player and sent with analytics events.
    std::string DisplayName;
    EarnType toEarn = EarnType::HIGH_SCORE;
    std::int32_t earnValue = 0;
    OrbitType type = OrbitType::ColorTextSprite;
    // Satellite letters get the outline and underlay effect.
    bool IsTextEffectsActive = false;
    // Letters (or words) of ColorTextSprite satellites; index = player index.
    std::vector<std::string> StringElements;
    // Satellite sprites; for Sprite styles index = player index.
    std::vector<SpriteDescription> SpriteElements;
    // Offset of the main sprite per entry of SpriteElements; empty = no offsets.
    std::vector<engine::Vec2> ElementOffsets;
    bool HasAnyAdditionalSprites = false;
    std::vector<AdditionalSprite> AdditionalSprites;
    // Decorations are drawn in front of the satellite sprite.
    bool IsAdditionalFront = true;
    // Decorations take the palette's backgroundToColor instead of white.
    bool CopyBackgroudColorToAdditional = false;
    float AdditionalAlphaCutout = 1;
    // Editor display switch; not read by the game.
    bool OpenFinder = false;
    // Mean colour of each sprite of SpriteElements (Sprite styles).
    std::vector<engine::Color> SpriteDominantColors;
    SpriteDescription spriteBloom;
    // None means satellites have no shadow.
    SpriteDescription spriteShadow;
    // The centre's base circle (also the fairy's body), diamond and shadow (also the fairy's bloom).
    SpriteDescription centerBaseCircle;
    SpriteDescription centerDiamond;
    SpriteDescription centerShadow;
    // Ids of the palettes this style may be shown with; empty = any.
    std::vector<std::string> CompatiblePalettes;

    // The style stored at a resource path ("styles/letters.json"); null, with error lines
    // naming the file, when nothing readable is stored there or anything in it was not
    // understood (an unknown field, a value of the wrong kind). Loaded anew at every call.
    static std::shared_ptr<const SceneStyle> Load(const std::string& path);
    static SceneStyle FromJson(const nlohmann::json& j, AssetReader& reader);
    // The built-in letter style used when no style asset can be loaded at all.
    static std::shared_ptr<const SceneStyle> Fallback();

    // Editor commands.
    // StringElements := "A" to "Z".
    void Chars();
    // Sprite styles only: SpriteDominantColors := the mean colour (alpha 1) of each sprite's
    // pixels, which texture(sprite) supplies.
    void Dominant(const std::function<ZelkoraAddOns::PixelBuffer(const SpriteDescription&)>& texture);
    // CompatiblePalettes := empty.
    void x();

    bool operator==(const SceneStyle&) const = default;
};

}  // namespace ProjectNembra
