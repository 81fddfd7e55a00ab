/*
 * Reads scene styles from JSON, checks that their parallel lists fit together, and supplies a
 * built-in letter style. Load hands the parsed file to FromJson together with a reader that
 * collects problems, and returns a style only if the reader counted none. FromJson itself always
 * returns a style, even one whose lists do not match, so its callers must check the error count
 * before using the result. Chars, Dominant and x edit a style in place; Fallback uses Chars to
 * fill its letters.
 */
#include "themes/styles/SceneStyle.h"

#include <nlohmann/json.hpp>

#include "core/helpers/Algorithms.h"
#include "themes/catalogue/AssetReader.h"

namespace ProjectNembra {
using nlohmann::json;

namespace {

// A missing key leaves the description as it was, and for FromJson that is the default one. A key
// that is present replaces it whole, whatever kind of value it holds; judging that value is left
// to SpriteDescription::FromJson, which gets the quoted key as the name for its messages.
void ReadSprite(const json& j, const char* key, SpriteDescription& out, AssetReader& reader) {
    if (auto it = j.find(key); it != j.end())
        out = SpriteDescription::FromJson(*it, reader, std::string("\"") + key + "\"");
}

// Only an entry that is not an object is dropped. One without linkedTo is reported but kept, and
// one without a sprite is kept with a default description and no report from here. Each report
// makes Load refuse the file.
std::optional<AdditionalSprite> ParseAdditional(const json& v, std::size_t i, AssetReader& reader) {
    const std::string what = "\"AdditionalSprites\" entry " + std::to_string(i);
    if (!v.is_object()) {
        reader.Error(what, " must be an object {\"sprite\", \"localPosition\", \"linkedTo\"}; dropped");
        return std::nullopt;
    }
    reader.CheckKeys(v, {"sprite", "localPosition", "linkedTo"}, what);
    AdditionalSprite a;
    if (auto it = v.find("sprite"); it != v.end()) a.sprite = SpriteDescription::FromJson(*it, reader, what);
    reader.Read(v, "localPosition", a.localPosition);
    reader.Read(v, "linkedTo", a.linkedTo);
    if (a.linkedTo.empty()) reader.Error(what, " is linked to no sprite (\"linkedTo\")");
    return a;
}

}  // namespace

std::shared_ptr<const SceneStyle> SceneStyle::Load(const std::string& path) {
    std::optional<json> j = AssetReader::ReadContent(path);
    if (!j) return nullptr;
    AssetReader reader(AssetReader::Resolve(path).string());
    if (!j->is_object()) {
        reader.Error("a style must be a JSON object");
        return nullptr;
    }
    SceneStyle read = FromJson(*j, reader);
    // A file is refused as a whole when anything in it was not understood, so that a typo
    // shows as the fallback rather than as a half-read asset.
    if (reader.ErrorCount() > 0) {
        // The count is read before this line is logged, so the refusal itself is not included.
        reader.Error("refused (", reader.ErrorCount(), " problems above)");
        return nullptr;
    }
    return std::make_shared<const SceneStyle>(std::move(read));
}

SceneStyle SceneStyle::FromJson(const json& j, AssetReader& reader) {
    SceneStyle s;
    if (!j.is_object()) {
        reader.Error("a style must be a JSON object; defaults used");
        return s;
    }
    // A field needs its name in this list as well as a read below. If it is missing here, files
    // that use it are reported as having an unknown key and Load refuses them.
    reader.CheckKeys(j,
                     {"Id",
                      "DisplayName",
                      "toEarn",
                      "earnValue",
                      "type",
                      "IsTextEffectsActive",
                      "StringElements",
                      "SpriteElements",
                      "ElementOffsets",
                      "HasAnyAdditionalSprites",
                      "AdditionalSprites",
                      "IsAdditionalFront",
                      "CopyBackgroudColorToAdditional",
                      "AdditionalAlphaCutout",
                      "OpenFinder",
                      "SpriteDominantColors",
                      "spriteBloom",
                      "spriteShadow",
                      "centerBaseCircle",
                      "centerDiamond",
                      "centerShadow",
                      "CompatiblePalettes"},
                     "the style");
    reader.Read(j, "Id", s.Id);
    reader.Read(j, "DisplayName", s.DisplayName);
    reader.ReadEnum(j, "toEarn", s.toEarn, kEarnTypeNames);
    reader.Read(j, "earnValue", s.earnValue);
    reader.ReadEnum(j, "type", s.type, kOrbitTypeNames);
    reader.Read(j, "IsTextEffectsActive", s.IsTextEffectsActive);
    reader.Read(j, "StringElements", s.StringElements);
    // The return type is spelled out because the two returns, a description and nullopt, have
    // different types. A dropped entry shortens the list that the size checks below compare: of
    // three entries with one empty, two remain, so three dominant colours then cause a second
    // error in a style of type Sprite.
    reader.ReadList(j, "SpriteElements", s.SpriteElements,
                    [&](const json& v, std::size_t i) -> std::optional<SpriteDescription> {
                        SpriteDescription d =
                            SpriteDescription::FromJson(v, reader, "\"SpriteElements\" entry " + std::to_string(i));
                        if (d) return d;
                        reader.Error("\"SpriteElements\" entry ", i, " describes no sprite; dropped");
                        return std::nullopt;
                    });
    reader.Read(j, "ElementOffsets", s.ElementOffsets);
    reader.Read(j, "HasAnyAdditionalSprites", s.HasAnyAdditionalSprites);
    reader.ReadList(j, "AdditionalSprites", s.AdditionalSprites,
                    [&](const json& v, std::size_t i) { return ParseAdditional(v, i, reader); });
    reader.Read(j, "IsAdditionalFront", s.IsAdditionalFront);
    reader.Read(j, "CopyBackgroudColorToAdditional", s.CopyBackgroudColorToAdditional);
    reader.Read(j, "AdditionalAlphaCutout", s.AdditionalAlphaCutout);
    reader.Read(j, "OpenFinder", s.OpenFinder);
    reader.Read(j, "SpriteDominantColors", s.SpriteDominantColors);
    ReadSprite(j, "spriteBloom", s.spriteBloom, reader);
    ReadSprite(j, "spriteShadow", s.spriteShadow, reader);
    ReadSprite(j, "centerBaseCircle", s.centerBaseCircle, reader);
    ReadSprite(j, "centerDiamond", s.centerDiamond, reader);
    ReadSprite(j, "centerShadow", s.centerShadow, reader);
    reader.Read(j, "CompatiblePalettes", s.CompatiblePalettes);

    // Lists the painter indexes in parallel must match, or it would read past their ends.
    if (s.type == OrbitType::Sprite && s.SpriteDominantColors.size() != s.SpriteElements.size())
        reader.Error("the style has ", s.SpriteElements.size(), " sprites but ", s.SpriteDominantColors.size(),
                     " \"SpriteDominantColors\"");
    // Offsets are optional, but if there are any, each sprite needs one: with three sprites, 0 or
    // 3 offsets pass and 2 are an error. This holds for each orbit type, whereas the colours above
    // are compared only for type Sprite.
    if (!s.ElementOffsets.empty() && s.ElementOffsets.size() != s.SpriteElements.size())
        reader.Error("the style has ", s.SpriteElements.size(), " sprites but ", s.ElementOffsets.size(),
                     " \"ElementOffsets\"");
    return s;
}

// Built once, on the first call, and shared from then on. It uses only shapes made in code, so it
// needs no image files.
std::shared_ptr<const SceneStyle> SceneStyle::Fallback() {
    static const std::shared_ptr<const SceneStyle> fallback = [] {
        SceneStyle s;
        s.Id = 0;
        s.DisplayName = "Letters";
        s.toEarn = EarnType::DEFAULT;
        s.type = OrbitType::ColorTextSprite;
        // Gives 26 one-letter strings and so 26 player variants. Type ColorTextSprite needs no
        // dominant colours, and the empty offset list passes the rule FromJson applies.
        s.Chars();
        s.SpriteElements = {SpriteDescription::MakeShape(SpriteDescription::Shape::Circle)};
        s.spriteBloom = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
        s.spriteShadow = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
        s.centerBaseCircle = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
        s.centerDiamond = SpriteDescription::MakeShape(SpriteDescription::Shape::Diamond);
        s.centerShadow = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
        return std::make_shared<const SceneStyle>(std::move(s));
    }();
    return fallback;
}

// Replaces the strings instead of adding to them, so calling it again still leaves A to Z once.
// The arguments 1 and c build a string holding one copy of the letter.
void SceneStyle::Chars() {
    StringElements.clear();
    for (char c = 'A'; c <= 'Z'; ++c) StringElements.emplace_back(1, c);
}

// Recomputes the dominant colours from the sprites' pixels, one per sprite in the same order,
// which keeps the sizes equal as FromJson requires for type Sprite. Other types are left
// untouched. The callable must not be empty once there are sprites to process, as calling an empty
// std::function throws. The new list replaces the old one only after the loop, so an exception on
// the way leaves the old colours in place.
void SceneStyle::Dominant(const std::function<ZelkoraAddOns::PixelBuffer(const SpriteDescription&)>& texture) {
    if (type != OrbitType::Sprite) return;
    std::vector<engine::Color> colors;
    colors.reserve(SpriteElements.size());
    for (const auto& sprite : SpriteElements) {
        ZelkoraAddOns::Color32 mean = ZelkoraAddOns::Algorithms::AverageColorFromTexture(texture(sprite));
        // Scales channels from 0..255 to 0..1, so 51 becomes 0.2; the float divisor avoids integer
        // division, which would give 0. Alpha is set to 1 whatever the texture's own transparency.
        colors.emplace_back(mean.r / 255.0f, mean.g / 255.0f, mean.b / 255.0f, 1.0f);
    }
    SpriteDominantColors = std::move(colors);
}

void SceneStyle::x() { CompatiblePalettes.clear(); }

}  // namespace ProjectNembra
