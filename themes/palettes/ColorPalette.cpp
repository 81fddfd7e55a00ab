/*
 * Turns palette JSON into shared, read-only ColorPalette objects and back, and builds one palette
 * in code for when no file can be used. Load opens an AssetReader under the resolved file name and
 * passes it with the parsed JSON to FromJson. FromJson refuses nothing itself: it reports problems
 * to the reader and returns what it could read, and Load then decides by the reader's error count.
 * A problem that is not reported to the reader therefore goes unnoticed by Load. The non-const
 * methods edit a palette in place, so they cannot be called through the const pointers that Load
 * and Fallback return.
 */
#include "themes/palettes/ColorPalette.h"

#include <nlohmann/json.hpp>

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "themes/catalogue/AssetReader.h"

namespace ProjectNembra {
using nlohmann::json;

namespace {

// Reads one centre colour pair for FromJson. An entry that is not an object yields nullopt and is
// left out of the list, while an object lacking one of the colours is kept with CenterColor's
// default for it. Even the dropped entry is reported as an error, so Load still refuses the whole
// file; only direct callers of FromJson see the shortened list.
std::optional<CenterColor> ParseCenterColor(const json& v, std::size_t i, AssetReader& reader) {
    const std::string what = "\"centerColors\" entry " + std::to_string(i);
    if (!v.is_object()) {
        reader.Error(what, " must be an object {\"backgroundColor\", \"diamondColor\"}; dropped");
        return std::nullopt;
    }
    reader.CheckKeys(v, {"backgroundColor", "diamondColor"}, what);
    CenterColor c;
    reader.Read(v, "backgroundColor", c.backgroundColor);
    reader.Read(v, "diamondColor", c.diamondColor);
    return c;
}

}  // namespace

std::shared_ptr<const ColorPalette> ColorPalette::Load(const std::string& path) {
    std::optional<json> j = AssetReader::ReadContent(path);
    if (!j) return nullptr;
    // The reader carries the resolved file name so that its error lines can say which file they
    // are about.
    AssetReader reader(AssetReader::Resolve(path).string());
    if (!j->is_object()) {
        reader.Error("a palette must be a JSON object");
        return nullptr;
    }
    ColorPalette read = FromJson(*j, reader);
    // A file is refused as a whole when anything in it was not understood, so that a typo
    // shows as the fallback rather than as a half-read asset.
    if (reader.ErrorCount() > 0) {
        // The count is taken before this line is logged, so it covers only the problems found
        // while reading. With an unknown key and a missing id it reports 2.
        reader.Error("refused (", reader.ErrorCount(), " problems above)");
        return nullptr;
    }
    // The palette is moved into a const object, so holders of the pointer can share it without one
    // changing it for the others.
    return std::make_shared<const ColorPalette>(std::move(read));
}

// Starts from a default palette and overwrites the fields found in the JSON. The result alone does
// not tell whether reading went well: a caller must look at the reader's error count, as Load
// does.
ColorPalette ColorPalette::FromJson(const json& j, AssetReader& reader) {
    ColorPalette p;
    // Load has already ruled this case out; the test serves callers that pass JSON of their own.
    // Returning here also keeps the key lookups below from running on an array or a plain value.
    if (!j.is_object()) {
        reader.Error("a palette must be a JSON object; defaults used");
        return p;
    }
    // These names must stay in step with the reads below and with ToJson. A field that is read but
    // not listed here counts as unknown, and Load would refuse each file that uses it; a field
    // missing from ToJson would be lost when a palette is written out and read again.
    reader.CheckKeys(j,
                     {"id",
                      "IsDark",
                      "UIColor",
                      "SuccessColor",
                      "WarningColor",
                      "ErrorColor",
                      "ContrastColor",
                      "ContrastRatio",
                      "Bloom",
                      "BloomColor",
                      "BloomAmount",
                      "BloomDiffuse",
                      "BloomThreshold",
                      "BloomSoftness",
                      "LUT",
                      "LutAmount",
                      "SourceLut",
                      "backgroundFromColor",
                      "backgroundToColor",
                      "ContrastLow",
                      "ContrastMid",
                      "ContrastHigh",
                      "_NoiseForce",
                      "_RadiusMultiplier",
                      "_NoiseScale",
                      "_GradientPivot",
                      "circleColors",
                      "AdaptiveShadowColor",
                      "bloomAlphaCutout",
                      "shadowAlpha",
                      "lineAlphaCutout",
                      "centerColors",
                      "TargetZoneColor",
                      "obstacleColors"},
                     "the palette");
    reader.Read(j, "id", p.id);
    // The id must be present and not empty, because ColorOrganizer tells palettes apart by id when
    // it avoids the active one or limits the draw to acceptable ones.
    if (p.id.empty()) reader.Error("the palette has no \"id\"");
    reader.Read(j, "IsDark", p.IsDark);
    reader.Read(j, "UIColor", p.UIColor);
    reader.Read(j, "SuccessColor", p.SuccessColor);
    reader.Read(j, "WarningColor", p.WarningColor);
    reader.Read(j, "ErrorColor", p.ErrorColor);
    reader.Read(j, "ContrastColor", p.ContrastColor);
    reader.Read(j, "ContrastRatio", p.ContrastRatio);
    reader.Read(j, "Bloom", p.Bloom);
    reader.Read(j, "BloomColor", p.BloomColor);
    reader.Read(j, "BloomAmount", p.BloomAmount);
    reader.Read(j, "BloomDiffuse", p.BloomDiffuse);
    reader.Read(j, "BloomThreshold", p.BloomThreshold);
    reader.Read(j, "BloomSoftness", p.BloomSoftness);
    reader.Read(j, "LUT", p.LUT);
    reader.Read(j, "LutAmount", p.LutAmount);
    // An explicit null means the same as a missing key here: no lookup table, with SourceLut left
    // empty. Without the test the null would go to Read as a value for a string field.
    if (auto it = j.find("SourceLut"); it != j.end() && !it->is_null()) reader.Read(j, "SourceLut", p.SourceLut);
    reader.Read(j, "backgroundFromColor", p.backgroundFromColor);
    reader.Read(j, "backgroundToColor", p.backgroundToColor);
    reader.Read(j, "ContrastLow", p.ContrastLow);
    reader.Read(j, "ContrastMid", p.ContrastMid);
    reader.Read(j, "ContrastHigh", p.ContrastHigh);
    reader.Read(j, "_NoiseForce", p._NoiseForce);
    reader.Read(j, "_RadiusMultiplier", p._RadiusMultiplier);
    reader.Read(j, "_NoiseScale", p._NoiseScale);
    reader.Read(j, "_GradientPivot", p._GradientPivot);
    reader.Read(j, "circleColors", p.circleColors);
    reader.Read(j, "AdaptiveShadowColor", p.AdaptiveShadowColor);
    reader.Read(j, "bloomAlphaCutout", p.bloomAlphaCutout);
    reader.Read(j, "shadowAlpha", p.shadowAlpha);
    reader.Read(j, "lineAlphaCutout", p.lineAlphaCutout);
    reader.ReadList(j, "centerColors", p.centerColors,
                    [&](const json& v, std::size_t i) { return ParseCenterColor(v, i, reader); });
    reader.Read(j, "TargetZoneColor", p.TargetZoneColor);
    // A missing key leaves the four shades at their clear default. Unlike SourceLut, a null is an
    // error here, since it is not an object. Within the object each shade is read on its own, so
    // one that is left out stays clear while the others are set.
    if (auto it = j.find("obstacleColors"); it != j.end()) {
        if (it->is_object()) {
            reader.CheckKeys(*it, {"DarkColor", "MediumDarkColor", "MediumLightColor", "LightColor"},
                             "\"obstacleColors\"");
            reader.Read(*it, "DarkColor", p.obstacleColors.DarkColor);
            reader.Read(*it, "MediumDarkColor", p.obstacleColors.MediumDarkColor);
            reader.Read(*it, "MediumLightColor", p.obstacleColors.MediumLightColor);
            reader.Read(*it, "LightColor", p.obstacleColors.LightColor);
        } else {
            reader.Error("\"obstacleColors\" must be an object of four colours");
        }
    }
    return p;
}

// Writes each field under the key FromJson reads, including those still at their defaults, so the
// output spells out the whole palette. An empty SourceLut is written as an empty string, not as
// null.
json ColorPalette::ToJson() const {
    json j;
    j["id"] = id;
    j["IsDark"] = IsDark;
    j["UIColor"] = AssetReader::ColorJson(UIColor);
    j["SuccessColor"] = AssetReader::ColorJson(SuccessColor);
    j["WarningColor"] = AssetReader::ColorJson(WarningColor);
    j["ErrorColor"] = AssetReader::ColorJson(ErrorColor);
    j["ContrastColor"] = AssetReader::ColorJson(ContrastColor);
    j["ContrastRatio"] = ContrastRatio;
    j["Bloom"] = Bloom;
    j["BloomColor"] = AssetReader::ColorJson(BloomColor);
    j["BloomAmount"] = BloomAmount;
    j["BloomDiffuse"] = BloomDiffuse;
    j["BloomThreshold"] = BloomThreshold;
    j["BloomSoftness"] = BloomSoftness;
    j["LUT"] = LUT;
    j["LutAmount"] = LutAmount;
    j["SourceLut"] = SourceLut;
    j["backgroundFromColor"] = AssetReader::ColorJson(backgroundFromColor);
    j["backgroundToColor"] = AssetReader::ColorJson(backgroundToColor);
    j["ContrastLow"] = AssetReader::ColorJson(ContrastLow);
    j["ContrastMid"] = AssetReader::ColorJson(ContrastMid);
    j["ContrastHigh"] = AssetReader::ColorJson(ContrastHigh);
    j["_NoiseForce"] = _NoiseForce;
    j["_RadiusMultiplier"] = _RadiusMultiplier;
    j["_NoiseScale"] = _NoiseScale;
    j["_GradientPivot"] = _GradientPivot;
    // Starting from json::array() makes an empty list come out as []. A default-constructed json
    // with nothing pushed to it would be written as null. The centre colours below are built the
    // same way.
    json circles = json::array();
    for (auto c : circleColors) circles.push_back(AssetReader::ColorJson(c));
    j["circleColors"] = circles;
    j["AdaptiveShadowColor"] = AssetReader::ColorJson(AdaptiveShadowColor);
    j["bloomAlphaCutout"] = bloomAlphaCutout;
    j["shadowAlpha"] = shadowAlpha;
    j["lineAlphaCutout"] = lineAlphaCutout;
    json centers = json::array();
    for (auto& c : centerColors)
        centers.push_back({{"backgroundColor", AssetReader::ColorJson(c.backgroundColor)},
                           {"diamondColor", AssetReader::ColorJson(c.diamondColor)}});
    j["centerColors"] = centers;
    j["TargetZoneColor"] = AssetReader::ColorJson(TargetZoneColor);
    j["obstacleColors"] = {{"DarkColor", AssetReader::ColorJson(obstacleColors.DarkColor)},
                           {"MediumDarkColor", AssetReader::ColorJson(obstacleColors.MediumDarkColor)},
                           {"MediumLightColor", AssetReader::ColorJson(obstacleColors.MediumLightColor)},
                           {"LightColor", AssetReader::ColorJson(obstacleColors.LightColor)}};
    return j;
}

// The palette is built on the first call and the same object is returned from then on.
// Initialisation of a local static is thread-safe, so the first calls may overlap. No file is
// read, so this works even when the content folder cannot be used.
std::shared_ptr<const ColorPalette> ColorPalette::Fallback() {
    static const std::shared_ptr<const ColorPalette> fallback = [] {
        auto c = [](const char* hex) {
            engine::Color out;
            engine::Color::FromHex(hex, out);
            return out;
        };
        // Fields not set below keep the defaults of the class: Bloom and LUT stay false and
        // SourceLut stays empty, so the built-in palette refers to no image.
        ColorPalette p;
        p.id = "builtin-dark";
        p.IsDark = true;
        p.UIColor = c("#E8ECF4");
        p.SuccessColor = c("#7FD6A4");
        p.WarningColor = c("#F2C46D");
        p.ErrorColor = c("#F07C7C");
        p.ContrastColor = c("#2A3550");
        p.backgroundFromColor = c("#141A2B");
        p.backgroundToColor = c("#232C45");
        p.ContrastLow = c("#1B2338");
        p.ContrastMid = c("#273150");
        p.ContrastHigh = c("#35416A");
        p.circleColors = {c("#F07C7C"), c("#F2C46D"), c("#7FD6A4"), c("#6FB7F0"),
                          c("#B79CF0"), c("#F09CCB"), c("#8FE3E0"), c("#F5A76C")};
        p.AdaptiveShadowColor = c("#0A0E18");
        p.bloomAlphaCutout = 0.35f;
        p.shadowAlpha = 0.4f;
        p.lineAlphaCutout = 0.15f;
        p.centerColors = {{c("#E8ECF4"), c("#6FB7F0")}, {c("#F2C46D"), c("#141A2B")}};
        p.TargetZoneColor = c("#7FD6A4");
        // The values follow the declaration order of ObstacleColor, darkest first: DarkColor gets
        // #2A3550 and LightColor #6474A8. Reordering the members of that struct would silently
        // swap shades here.
        p.obstacleColors = {c("#2A3550"), c("#3A4770"), c("#4D5C8C"), c("#6474A8")};
        return std::make_shared<const ColorPalette>(std::move(p));
    }();
    return fallback;
}

BoolRoutine ColorPalette::GetColor(float /*ratio*/) const { return BoolRoutine({true}); }

void ColorPalette::x() { ContrastColor = backgroundFromColor; }

void ColorPalette::yyy() {}

// This draw and the one in ttt are independent, so SuccessColor and ErrorColor can end up the same
// colour.
void ColorPalette::zzz() { SuccessColor = ZelkoraAddOns::Algorithms::Rand(circleColors); }

// Entries after the fourth are ignored: of six colours, indices 4 and 5 have no effect. The size
// is tested before any indexing, so a short list is neither read past its end nor applied in part.
void ColorPalette::GetObstacleColors(const std::vector<engine::Color>& contrastColors) {
    if (contrastColors.size() < 4) {
        engine::Log::Error("ColorPalette.GetObstacleColors: ", contrastColors.size(),
                           " contrast colours where four are needed; palette \"", id, "\" is unchanged");
        return;
    }
    ObstacleColor shades;
    // Assigned by member name, so this mapping, unlike the list in Fallback, does not depend on
    // the declaration order of ObstacleColor.
    shades.LightColor = contrastColors[3];
    shades.MediumLightColor = contrastColors[2];
    shades.MediumDarkColor = contrastColors[1];
    shades.DarkColor = contrastColors[0];
    obstacleColors = shades;
}

void ColorPalette::ttt() { ErrorColor = ZelkoraAddOns::Algorithms::Rand(circleColors); }

}  // namespace ProjectNembra
