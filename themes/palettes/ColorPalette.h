#pragma once
// One colour theme as a data asset: UI, success, warning, error and contrast colours, the
// camera bloom and colour-lookup settings, the background gradient and contrast colours,
// the satellite colours, the centre colour pairs, the target-zone colour and the obstacle
// shades. Loaded by resource path from a JSON file in the content folder whose keys are
// the field names below; a missing field keeps its default. Shared read-only at run time.
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/platform/Math.h"
#include "themes/catalogue/BoolRoutine.h"
#include "themes/palettes/CenterColor.h"
#include "themes/palettes/ObstacleColor.h"

namespace ProjectNembra {

class AssetReader;

class ColorPalette {
public:
    std::string id;
    bool IsDark = false;
    engine::Color UIColor = engine::Color::Clear();
    engine::Color SuccessColor = engine::Color::Clear();
    engine::Color WarningColor = engine::Color::Clear();
    engine::Color ErrorColor = engine::Color::Clear();
    engine::Color ContrastColor = engine::Color::Clear();
    // Authoring value; not read by the game.
    float ContrastRatio = 0;
    // Camera bloom.
    bool Bloom = false;
    engine::Color BloomColor = engine::Color::White();
    float BloomAmount = 1;
    float BloomDiffuse = 1;
    float BloomThreshold = 0;
    float BloomSoftness = 0;
    // Colour lookup; SourceLut is the lookup table's image path (empty = none).
    bool LUT = false;
    float LutAmount = 0;
    std::string SourceLut;
    // The background gradient's two ends (also the menu panels' fronts and backs).
    engine::Color backgroundFromColor = engine::Color::Clear();
    engine::Color backgroundToColor = engine::Color::Clear();
    // Background objects at contrast Low, Mid and High.
    engine::Color ContrastLow = engine::Color::Clear();
    engine::Color ContrastMid = engine::Color::Clear();
    engine::Color ContrastHigh = engine::Color::Clear();
    // Background material parameters kept from the editor; not read by the game.
    float _NoiseForce = 0;
    float _RadiusMultiplier = 0;
    std::array<float, 4> _NoiseScale{};
    std::array<float, 4> _GradientPivot{};
    // Satellite colours and the satellites' shadow, bloom and line settings.
    std::vector<engine::Color> circleColors;
    engine::Color AdaptiveShadowColor = engine::Color::Clear();
    float bloomAlphaCutout = 0;
    float shadowAlpha = 0;
    float lineAlphaCutout = 0;
    std::vector<CenterColor> centerColors;
    engine::Color TargetZoneColor = engine::Color::Clear();
    ObstacleColor obstacleColors;

    // The palette stored at a resource path ("palettes/night.json"); null, with error lines
    // naming the file, when nothing readable is stored there or anything in it was not
    // understood (an unknown field, a value of the wrong kind). Loaded anew at every call.
    static std::shared_ptr<const ColorPalette> Load(const std::string& path);
    // A palette from parsed JSON; problems go to the reader's log and leave defaults.
    static ColorPalette FromJson(const nlohmann::json& j, AssetReader& reader);
    nlohmann::json ToJson() const;
    // The built-in dark palette used when no palette asset can be loaded at all.
    static std::shared_ptr<const ColorPalette> Fallback();

    // Yields true on its first step and ends on its second; ratio is not used.
    BoolRoutine GetColor(float ratio) const;

    // Editor commands.
    // ContrastColor := backgroundFromColor.
    void x();
    void yyy();
    // SuccessColor := a random satellite colour.
    void zzz();
    // ErrorColor := a random satellite colour.
    void ttt();
    // circleColors := the distinct primaryColor of the orbit looks in the order given (first
    // occurrence kept); AdaptiveShadowColor, bloomAlphaCutout, shadowAlpha, lineAlphaCutout
    // := the first look's shadowColor and alphas. Elements are looks or pointers to them.
    // Without looks nothing changes, and an error line says so.
    template <class OrbitLooks>
    void SetActiveOrbits(const OrbitLooks& orbits);
    // centerColors := the centre colour dictionary's list.
    void GetCenterColors(const std::vector<CenterColor>& dictionary) { centerColors = dictionary; }
    // TargetZoneColor := the target-zone look's circle colour.
    void GetTargetZoneColor(engine::Color circleColor) { TargetZoneColor = circleColor; }
    // obstacleColors := entries 0 to 3 of a ratio receiver's contrast colours, darkest first.
    // Fewer than four entries change nothing, and an error line says so.
    void GetObstacleColors(const std::vector<engine::Color>& contrastColors);

    bool operator==(const ColorPalette&) const = default;
};

template <class OrbitLooks>
void ColorPalette::SetActiveOrbits(const OrbitLooks& orbits) {
    std::vector<engine::Color> colors;
    const auto* first = static_cast<decltype(ZelkoraAddOns::detail::ElementPtr(*std::begin(orbits)))>(nullptr);
    for (const auto& element : orbits) {
        const auto* look = ZelkoraAddOns::detail::ElementPtr(element);
        if (!look) continue;
        if (!first) first = look;
        if (std::find(colors.begin(), colors.end(), look->primaryColor) == colors.end())
            colors.push_back(look->primaryColor);
    }
    if (!first) {
        engine::Log::Error("ColorPalette.SetActiveOrbits: there are no orbit looks; palette \"", id, "\" is unchanged");
        return;
    }
    circleColors = std::move(colors);
    AdaptiveShadowColor = first->shadowColor;
    bloomAlphaCutout = first->bloomAlphaCutout;
    shadowAlpha = first->shadowAlpha;
    lineAlphaCutout = first->lineAlphaCutout;
}

}  // namespace ProjectNembra
