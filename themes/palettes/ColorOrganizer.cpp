/*
 * A JSON catalogue becomes two lists of id and path, one light and one dark, and both random
 * pickers end in Choose. It settles on a list, draws an entry that differs from the active palette
 * and suits the given ids, relaxing those wishes when nothing fits, then loads the palette from
 * the entry's path. Each fallback is logged, down to the built-in palette, so an empty or broken
 * catalogue still gets an answer.
 */
#include "themes/palettes/ColorOrganizer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "themes/catalogue/AssetReader.h"

namespace ProjectNembra {
using nlohmann::json;

namespace {

// Returning nothing drops the entry, so the lists hold only entries with both an id and a path.
std::optional<ColorPath> ParseEntry(const json& v, const std::string& what, AssetReader& reader) {
    if (!v.is_object()) {
        reader.Error(what, " must be an object {\"id\", \"path\"}; dropped");
        return std::nullopt;
    }
    reader.CheckKeys(v, {"id", "path"}, what);
    ColorPath e;
    reader.Read(v, "id", e.id);
    reader.Read(v, "path", e.path);
    if (e.id.empty() || e.path.empty()) {
        reader.Error(what, " needs an \"id\" and a \"path\"; dropped");
        return std::nullopt;
    }
    return e;
}

// A uniformly random entry among those that pass keep; null when none does.
template <class Keep>
const ColorPath* PickAmong(const std::vector<ColorPath>& list, Keep keep) {
    // Gathering the matches first makes one draw enough, however few of the entries pass.
    std::vector<const ColorPath*> kept;
    for (const auto& e : list)
        if (keep(e)) kept.push_back(&e);
    if (kept.empty()) return nullptr;
    return kept[engine::Random::Range(0, static_cast<int>(kept.size()))];
}

}  // namespace

ColorOrganizer ColorOrganizer::Load(const std::string& path) {
    std::optional<json> j = AssetReader::ReadContent(path);
    // An unreadable catalogue gives empty lists, which Choose later answers with the built-in
    // palette.
    if (!j) return {};
    AssetReader reader(AssetReader::Resolve(path).string());
    return FromJson(*j, reader);
}

ColorOrganizer ColorOrganizer::FromJson(const json& j, AssetReader& reader) {
    ColorOrganizer o;
    if (!j.is_object()) {
        reader.Error("a palette catalogue must be a JSON object {\"lightPalettes\", \"darkPalettes\"}");
        return o;
    }
    reader.CheckKeys(j, {"lightPalettes", "darkPalettes"}, "the palette catalogue");
    reader.ReadList(j, "lightPalettes", o.lightPalettes, [&](const json& v, std::size_t i) {
        return ParseEntry(v, "\"lightPalettes\" entry " + std::to_string(i), reader);
    });
    reader.ReadList(j, "darkPalettes", o.darkPalettes, [&](const json& v, std::size_t i) {
        return ParseEntry(v, "\"darkPalettes\" entry " + std::to_string(i), reader);
    });
    return o;
}

std::shared_ptr<const ColorPalette> ColorOrganizer::RandomPalette(bool isRand, bool IsDark,
                                                                  const ColorPalette* activePalette,
                                                                  const std::vector<std::string>& aceptableIds) {
    // With isRand set, the IsDark argument is ignored and the side is drawn by chance.
    const bool dark = isRand ? engine::Random::Value() > 0.5f : IsDark;
    return Choose(dark, activePalette ? &activePalette->id : nullptr, aceptableIds);
}

std::shared_ptr<const ColorPalette> ColorOrganizer::GetRandomPalette(bool IsDark, const std::string& activePalette,
                                                                     const std::vector<std::string>& aceptableIds) {
    // An empty id means that no palette is active, so none is excluded.
    return Choose(IsDark, activePalette.empty() ? nullptr : &activePalette, aceptableIds);
}

std::shared_ptr<const ColorPalette> ColorOrganizer::Choose(bool dark, const std::string* activeId,
                                                           const std::vector<std::string>& aceptableIds) {
    const char* listName = dark ? "darkPalettes" : "lightPalettes";
    const std::vector<ColorPath>* list = dark ? &darkPalettes : &lightPalettes;
    if (list->empty()) {
        // The wanted side gives way to the other one before anything built in is used; listName
        // changes along with the list so that later messages name the one really used.
        const std::vector<ColorPath>* other = dark ? &lightPalettes : &darkPalettes;
        if (other->empty()) {
            engine::Log::Error("ColorOrganizer: both palette lists are empty; the built-in palette is used");
            cursorPalettes.clear();
            returnGCSafe = {};
            return ColorPalette::Fallback();
        }
        engine::Log::Error("ColorOrganizer: \"", listName, "\" is empty; the other list is used");
        listName = dark ? "lightPalettes" : "darkPalettes";
        list = other;
    }
    // The chosen pointer below points into this copy, so the member must stay unchanged until the
    // return.
    cursorPalettes = *list;
    const std::vector<ColorPath>& entries = cursorPalettes;

    auto listed = [&](const ColorPath& e) {
        return std::find(aceptableIds.begin(), aceptableIds.end(), e.id) != aceptableIds.end();
    };
    auto notActive = [&](const ColorPath& e) { return !activeId || e.id != *activeId; };
    // With entries a, b, c and a active, the ids {a, b} leave only b; an empty id list leaves b
    // and c.
    auto acceptable = [&](const ColorPath& e) { return notActive(e) && (aceptableIds.empty() || listed(e)); };

    const ColorPath* chosen = nullptr;
    if (std::any_of(entries.begin(), entries.end(), acceptable)) {
        // Independent draws with replacement until one is acceptable. One exists, so the
        // bound is only a guard; past it the pick is uniform among the acceptable entries,
        // which is what the draws converge to anyway.
        const int n = static_cast<int>(entries.size());
        // Four entries allow 80 draws. An id listed twice in the catalogue is twice as likely to
        // come up.
        const int maxDraws = 16 * n + 16;
        for (int draw = 0; draw < maxDraws && !chosen; ++draw) {
            const ColorPath& e = entries[engine::Random::Range(0, n)];
            if (acceptable(e)) chosen = &e;
        }
        if (!chosen) chosen = PickAmong(entries, acceptable);
    } else {
        // No entry is acceptable here. A listed entry that still turns up must be the active
        // palette itself, so it is kept. Failing that, an entry that is not active is taken
        // although its id is not among those asked for. Failing both, every entry carries the
        // active id and the first one serves.
        const std::string active = activeId ? *activeId : std::string();
        if (!aceptableIds.empty() && (chosen = PickAmong(entries, listed))) {
            engine::Log::Error("ColorOrganizer: \"", listName, "\" has no compatible palette other than \"", active,
                               "\"; it is kept");
        } else if ((chosen = PickAmong(entries, notActive))) {
            engine::Log::Error("ColorOrganizer: \"", listName,
                               "\" has none of the style's compatible palettes; another palette is used");
        } else {
            chosen = &entries.front();
            engine::Log::Error("ColorOrganizer: \"", listName, "\" has no palette other than \"", active,
                               "\"; it is kept");
        }
    }
    // Records the pick before loading, so it names the drawn entry even when another palette is
    // returned.
    returnGCSafe = *chosen;

    const ColorPath* loadedFrom = chosen;
    std::shared_ptr<const ColorPalette> palette = ColorPalette::Load(chosen->path);
    // The first entry is the second try, left out when it is the one that just failed.
    if (!palette && chosen != &entries.front()) {
        engine::Log::Error("ColorOrganizer: palette \"", chosen->id, "\" could not be loaded; the first entry \"",
                           entries.front().id, "\" of \"", listName, "\" is used");
        loadedFrom = &entries.front();
        palette = ColorPalette::Load(loadedFrom->path);
    }
    if (!palette) {
        engine::Log::Error("ColorOrganizer: no palette of \"", listName,
                           "\" could be loaded; the built-in palette is used");
        return ColorPalette::Fallback();
    }
    // A mismatch is only logged and the palette still returned. It matters because RandomPalette
    // passes on the palette's own id, which Choose compares with catalogue ids: under a different
    // id the active palette is not recognised and can be drawn again.
    if (palette->id != loadedFrom->id)
        engine::Log::Error("ColorOrganizer: the palette at \"", loadedFrom->path, "\" has the id \"", palette->id,
                           "\" but its catalogue entry \"", loadedFrom->id, "\"");
    return palette;
}

}  // namespace ProjectNembra
