/*
 * Turns the level list's JSON into an ordered table of levels and answers lookups by position,
 * index, id or title range. Parse is strict: one bad entry rejects the whole list, with a reason
 * for the caller. Load puts file reading in front of it and, on failure, logs the reason and falls
 * back to a generated list from Numbered, so its callers get a list either way. Both routes number
 * entries from 1 in list order, while At and DisplayNames count positions from 0.
 */
#include "play/flow/Levels.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/resources/JsonFields.h"
#include "engine/resources/JsonInput.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace ProjectNembra {

using engine::JsonFields;
using nlohmann::json;

namespace {

// No shipped list comes near it; a longer one is refused before a single entry is read.
constexpr std::size_t kMaxLevels = 4096;

// The fields are all taken first, so that an unknown one is reported before a missing one.
const json& Required(const json* v, const JsonFields& o, const char* key) {
    // Fail has to leave by throwing, since the next line dereferences v; Parse catches the error
    // and turns it into its message.
    if (!v) JsonFields::Fail(o.Path(), std::string("\"") + key + "\" is required");
    return *v;
}

// Index and Id are redundant with the entry's place in the list and are checked against it: the
// third entry must carry Index 3 and Id "Level3". Reordering or inserting entries in the file
// therefore means renumbering those after them.
Level ReadLevel(const json& j, const std::string& path, int number) {
    if (!j.is_object()) JsonFields::Fail(path, "expected a level object, " + JsonFields::Got(j));
    JsonFields o(j, path);
    const json* indexField = o.Get("Index");
    const json* idField = o.Get("Id");
    const json* nameField = o.Get("DisplayName");
    o.Done();
    Level l;

    const json& index = Required(indexField, o, "Index");
    const int given = JsonFields::ReadInt(index, o.Field("Index"));
    if (given != number)
        JsonFields::Fail(o.Field("Index"), "expected " + std::to_string(number) +
                                               " (levels are numbered 1, 2, ... in order), got " + index.dump());
    l.Index = number;

    const json& id = Required(idField, o, "Id");
    if (!id.is_string()) JsonFields::Fail(o.Field("Id"), "expected a scene name, " + JsonFields::Got(id));
    l.Id = id.get<std::string>();
    const std::string expected = "Level" + std::to_string(number);
    if (l.Id != expected) JsonFields::Fail(o.Field("Id"), "expected \"" + expected + "\", got \"" + l.Id + "\"");

    const json& name = Required(nameField, o, "DisplayName");
    if (!name.is_string()) JsonFields::Fail(o.Field("DisplayName"), "expected a title, " + JsonFields::Got(name));
    l.DisplayName = name.get<std::string>();
    if (l.DisplayName.empty()) JsonFields::Fail(o.Field("DisplayName"), "the title is empty");
    return l;
}

}  // namespace

// On failure returns nullopt and writes the reason to error, which may be null; on success error
// is left untouched.
std::optional<Levels> Levels::Parse(const std::string& text, std::string* error) {
    std::string why;
    try {
        std::optional<json> j = engine::JsonInput::Parse(text, &why);
        if (!j) {
            if (error) *error = why;
            return std::nullopt;
        }
        if (!j->is_object()) JsonFields::Fail("", "expected an object with \"LevelList\", " + JsonFields::Got(*j));
        JsonFields o(*j, "");
        const json& list = Required(o.Get("LevelList"), o, "LevelList");
        o.Done();
        if (!list.is_array()) JsonFields::Fail("LevelList", "expected a list of levels, " + JsonFields::Got(list));
        if (list.empty()) JsonFields::Fail("LevelList", "the list is empty");
        // Checked before reserve and the loop, so an oversized list costs neither the allocation
        // nor the reading of its entries.
        JsonFields::CheckList(list, "LevelList", kMaxLevels);
        Levels levels;
        levels.LevelList.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            levels.LevelList.push_back(ReadLevel(list[i], JsonFields::At("LevelList", i), static_cast<int>(i) + 1));
        return levels;
    } catch (const engine::JsonFieldError& e) {
        why = e.what();
    }
    if (error) *error = why;
    return std::nullopt;
}

std::filesystem::path Levels::DefaultPath() { return engine::Paths::ContentPath() / "levels" / "levels.json"; }

Levels Levels::Load() { return Load(DefaultPath()); }

Levels Levels::Load(const std::filesystem::path& file) {
    std::string error;
    std::string text;
    if (engine::JsonInput::ReadText(file, text, &error)) {
        // A rejected list falls through to the log line below, with error now holding Parse's
        // reason.
        if (std::optional<Levels> levels = Parse(text, &error)) return std::move(*levels);
    } else if (error == engine::JsonInput::kCannotOpen) {
        error = "cannot open the level list";
    }
    engine::Log::Error(file.string(), ": ", error, "; using ", kShippedCount, " numbered levels instead");
    return Numbered(kShippedCount);
}

// A negative count gives an empty list. The new entries get their ids and titles from duzenle, so
// Numbered(2) ends with "Level2" titled "Level 2: ".
Levels Levels::Numbered(int count) {
    Levels l;
    l.LevelList.resize(static_cast<size_t>(std::max(count, 0)));
    l.duzenle();
    return l;
}

// Renumbers every entry by its place, but writes Id and title only where the title is empty; a
// titled entry keeps its own Id.
void Levels::duzenle() {
    int n = 1;
    for (Level& l : LevelList) {
        if (l.DisplayName.empty()) {
            l.Id = "Level" + std::to_string(n);
            l.DisplayName = "Level " + std::to_string(n) + ": ";
        }
        l.Index = n;
        ++n;
    }
}

// The pointer refers into LevelList, as do those of WithIndex and WithId, so it must not be kept
// across a change to the list. Position 0 is the level with Index 1.
const Level* Levels::At(int position) const {
    if (position < 0 || position >= Count()) return nullptr;
    return &LevelList[static_cast<size_t>(position)];
}

const Level* Levels::WithIndex(int index) const {
    for (const Level& l : LevelList)
        if (l.Index == index) return &l;
    return nullptr;
}

const Level* Levels::WithId(std::string_view id) const {
    for (const Level& l : LevelList)
        if (l.Id == id) return &l;
    return nullptr;
}

// A negative count means up to the end. A negative start still uses up part of count: start -2
// with count 5 gives positions 0 to 2. A start past the end gives an empty result.
std::vector<std::string> Levels::DisplayNames(int start, int count) const {
    // Work in 64 bits so that start + count cannot overflow.
    long long from = std::max<long long>(start, 0);
    long long to = count < 0 ? Count() : std::min<long long>(static_cast<long long>(start) + count, Count());
    std::vector<std::string> out;
    for (long long i = from; i < to; ++i) out.push_back(LevelList[static_cast<size_t>(i)].DisplayName);
    return out;
}

}  // namespace ProjectNembra
