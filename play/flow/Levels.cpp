#include "play/flow/Levels.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace ProjectNembra {

using nlohmann::json;

namespace {

struct ListError {
    std::string field;
    std::string message;
};

[[noreturn]] void Fail(const std::string& field, const std::string& message) { throw ListError{field, message}; }

std::string Got(const json& j) { return std::string("got ") + j.type_name(); }

// Every field of the object must be one of the known ones (or a comment).
void CheckFields(const json& j, const std::string& path, std::initializer_list<std::string_view> known) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "comment") continue;
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            Fail(path.empty() ? it.key() : path + "." + it.key(), "unknown field");
    }
}

const json& Required(const json& j, const std::string& path, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) Fail(path, std::string("\"") + key + "\" is required");
    return *it;
}

Level ReadLevel(const json& j, const std::string& path, int number) {
    if (!j.is_object()) Fail(path, "expected a level object, " + Got(j));
    CheckFields(j, path, {"Index", "Id", "DisplayName"});
    Level l;

    const json& index = Required(j, path, "Index");
    if (!index.is_number_integer()) Fail(path + ".Index", "expected a whole number, " + Got(index));
    if (index.get<long long>() != number)
        Fail(path + ".Index",
             "expected " + std::to_string(number) + " (levels are numbered 1, 2, ... in order), got " + index.dump());
    l.Index = number;

    const json& id = Required(j, path, "Id");
    if (!id.is_string()) Fail(path + ".Id", "expected a scene name, " + Got(id));
    l.Id = id.get<std::string>();
    const std::string expected = "Level" + std::to_string(number);
    if (l.Id != expected) Fail(path + ".Id", "expected \"" + expected + "\", got \"" + l.Id + "\"");

    const json& name = Required(j, path, "DisplayName");
    if (!name.is_string()) Fail(path + ".DisplayName", "expected a title, " + Got(name));
    l.DisplayName = name.get<std::string>();
    if (l.DisplayName.empty()) Fail(path + ".DisplayName", "the title is empty");
    return l;
}

}  // namespace

std::optional<Levels> Levels::Parse(const std::string& text, std::string* error) {
    std::string why;
    try {
        const json j = json::parse(text);
        if (!j.is_object()) Fail("", "expected an object with \"LevelList\", " + Got(j));
        CheckFields(j, "", {"LevelList"});
        const json& list = Required(j, "", "LevelList");
        if (!list.is_array()) Fail("LevelList", "expected a list of levels, " + Got(list));
        if (list.empty()) Fail("LevelList", "the list is empty");
        Levels levels;
        levels.LevelList.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            levels.LevelList.push_back(
                ReadLevel(list[i], "LevelList[" + std::to_string(i) + "]", static_cast<int>(i) + 1));
        return levels;
    } catch (const json::exception& e) {
        why = std::string("not valid JSON: ") + e.what();
    } catch (const ListError& e) {
        why = e.field.empty() ? e.message : e.field + ": " + e.message;
    }
    if (error) *error = why;
    return std::nullopt;
}

std::filesystem::path Levels::DefaultPath() { return engine::Paths::ContentPath() / "levels" / "levels.json"; }

Levels Levels::Load() { return Load(DefaultPath()); }

Levels Levels::Load(const std::filesystem::path& file) {
    std::string error;
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        if (std::optional<Levels> levels = Parse(text.str(), &error)) return std::move(*levels);
    } else {
        error = "cannot open the level list";
    }
    engine::Log::Error(file.string(), ": ", error, "; using ", kShippedCount, " numbered levels instead");
    return Numbered(kShippedCount);
}

Levels Levels::Numbered(int count) {
    Levels l;
    l.LevelList.resize(static_cast<size_t>(std::max(count, 0)));
    l.duzenle();
    return l;
}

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

std::vector<std::string> Levels::DisplayNames(int start, int count) const {
    // Work in 64 bits so that start + count cannot overflow.
    long long from = std::max<long long>(start, 0);
    long long to = count < 0 ? Count() : std::min<long long>(static_cast<long long>(start) + count, Count());
    std::vector<std::string> out;
    for (long long i = from; i < to; ++i) out.push_back(LevelList[static_cast<size_t>(i)].DisplayName);
    return out;
}

}  // namespace ProjectNembra
