/*
 * Turns the catalogue JSON into a list of entries and resolves a style id to a loaded style or to
 * its entry alone. Loading goes through the JSON step, where each list element is parsed on its
 * own, so a bad entry is reported through the reader without rejecting the whole catalogue. Both
 * lookups share one search that falls back to the first entry, which makes list order matter
 * beyond display. Styles are not cached here: each request loads the asset again.
 */
#include "themes/styles/SceneStyleOrganizer.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "themes/catalogue/AssetReader.h"

namespace ProjectNembra {
using nlohmann::json;

namespace {

// Parses one element; nullopt marks an entry that must not enter the list. The index i goes into
// every message so the author can find the entry.
std::optional<StylePath> ParseEntry(const json& v, std::size_t i, AssetReader& reader) {
    const std::string what = "\"sceneStyles\" entry " + std::to_string(i);
    if (!v.is_object()) {
        reader.Error(what, " must be an object; dropped");
        return std::nullopt;
    }
    reader.CheckKeys(
        v, {"id", "type", "DisplayName", "path", "exampleVal", "exampleSprite", "isColorful", "toEarn", "earnValue"},
        what);
    if (!v.contains("id") || !v.contains("path")) {
        reader.Error(what, " needs an \"id\" and a \"path\"; dropped");
        return std::nullopt;
    }
    StylePath e;
    reader.Read(v, "id", e.id);
    reader.ReadEnum(v, "type", e.type, kOrbitTypeNames);
    reader.Read(v, "DisplayName", e.DisplayName);
    reader.Read(v, "path", e.path);
    reader.Read(v, "exampleVal", e.exampleVal);
    if (auto it = v.find("exampleSprite"); it != v.end())
        e.exampleSprite = SpriteDescription::FromJson(*it, reader, what + " \"exampleSprite\"");
    reader.Read(v, "isColorful", e.isColorful);
    reader.ReadEnum(v, "toEarn", e.toEarn, kEarnTypeNames);
    reader.Read(v, "earnValue", e.earnValue);
    // The earlier check only proves that the key is present. This one catches a path that is still
    // empty after reading, which could not be loaded later.
    if (e.path.empty()) {
        reader.Error(what, " has an empty \"path\"; dropped");
        return std::nullopt;
    }
    return e;
}

// Describes the built-in style in catalogue form. Its path stays empty because no asset file
// stands behind it, so it must not be passed to Load.
StylePath FallbackEntry() {
    const auto& s = *SceneStyle::Fallback();
    StylePath e;
    e.id = s.Id;
    e.type = s.type;
    e.DisplayName = s.DisplayName;
    e.exampleVal = s.StringElements.empty() ? std::string() : s.StringElements.front();
    e.exampleSprite = s.SpriteElements.empty() ? SpriteDescription{} : s.SpriteElements.front();
    e.isColorful = true;
    e.toEarn = s.toEarn;
    e.earnValue = s.earnValue;
    return e;
}

}  // namespace

SceneStyleOrganizer SceneStyleOrganizer::Load(const std::string& path) {
    std::optional<json> j = AssetReader::ReadContent(path);
    if (!j) return {};
    AssetReader reader(AssetReader::Resolve(path).string());
    return FromJson(*j, reader);
}

SceneStyleOrganizer SceneStyleOrganizer::FromJson(const json& j, AssetReader& reader) {
    SceneStyleOrganizer o;
    if (!j.is_object()) {
        reader.Error("a style catalogue must be a JSON object {\"sceneStyles\"}");
        return o;
    }
    reader.CheckKeys(j, {"sceneStyles"}, "the style catalogue");
    reader.ReadList(j, "sceneStyles", o.sceneStyles,
                    [&](const json& v, std::size_t i) { return ParseEntry(v, i, reader); });
    return o;
}

// Null only when the list is empty. With ids 0, 3, 3, Find(3) gives the second entry and Find(9)
// the first. The pointer goes into sceneStyles and is invalid once that list changes.
const StylePath* SceneStyleOrganizer::Find(std::int32_t id) const {
    for (const auto& e : sceneStyles)
        if (e.id == id) return &e;
    return sceneStyles.empty() ? nullptr : &sceneStyles.front();
}

std::shared_ptr<const SceneStyle> SceneStyleOrganizer::Get(std::int32_t id) const {
    const StylePath* entry = Find(id);
    if (!entry) {
        engine::Log::Error("SceneStyleOrganizer: the style catalogue is empty; the built-in style is used");
        return SceneStyle::Fallback();
    }
    // Remembers which entry supplied the style, so the Id check below compares with the right one
    // after a fallback.
    const StylePath* loadedFrom = entry;
    std::shared_ptr<const SceneStyle> style = SceneStyle::Load(entry->path);
    // Compares addresses, not ids: when the failed entry already is the first, loading it a second
    // time is skipped. front() is valid here because a non-null entry means the list has one.
    if (!style && entry != &sceneStyles.front()) {
        engine::Log::Error("SceneStyleOrganizer: style ", entry->id, " could not be loaded; the first entry (style ",
                           sceneStyles.front().id, ") is used");
        loadedFrom = &sceneStyles.front();
        style = SceneStyle::Load(loadedFrom->path);
    }
    if (!style) {
        engine::Log::Error("SceneStyleOrganizer: no style could be loaded; the built-in style is used");
        return SceneStyle::Fallback();
    }
    // A mismatch is only logged; the loaded style is still returned.
    if (style->Id != loadedFrom->id)
        engine::Log::Error("SceneStyleOrganizer: the style at \"", loadedFrom->path, "\" has the Id ", style->Id,
                           " but its catalogue entry ", loadedFrom->id);
    return style;
}

StylePath SceneStyleOrganizer::GetReadOnly(std::int32_t id) const {
    if (const StylePath* entry = Find(id)) return *entry;
    engine::Log::Error("SceneStyleOrganizer: the style catalogue is empty; the built-in style's entry is used");
    return FallbackEntry();
}

}  // namespace ProjectNembra
