/*
 * Keeps the settings as one JSON object, built by laying the user's file over the content file.
 * Load replaces that object as a whole, and the typed getters look values up through Find. A
 * missing key or a value of the wrong type yields the caller's fallback, so a mistyped setting
 * does not stop the game.
 */
#include "engine/platform/Settings.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/JsonInput.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {
json& Store() {
    // Starts as an empty object, so getters called before Load return their fallbacks.
    static json store = json::object();
    return store;
}

// A settings file nested deeper than JsonInput allows is refused like any broken file (the
// merge below walks it recursively).
bool ReadObject(const fs::path& file, json& out) {
    std::ifstream probe(file);
    // A file that cannot be opened fails without a log line here; Load reports it for the content
    // file.
    if (!probe) return false;
    probe.close();
    std::string why;
    std::optional<json> parsed = JsonInput::ReadFile(file, &why);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Settings: ", file.string(), " is not a valid JSON object (", parsed ? "not an object" : why,
                   "); ignored");
        return false;
    }
    // out changes only on success, so Load's base stays an empty object after a failure.
    out = std::move(*parsed);
    return true;
}
}  // namespace

bool Settings::Load(const fs::path& contentFile, const fs::path& userFile) {
    json base = json::object();
    bool ok = ReadObject(contentFile, base);
    if (!ok) Log::Error("Settings: could not read ", contentFile.string(), "; using built-in defaults");
    json user;
    // merge_patch merges nested objects and lets null remove a key: {"a":{"x":1,"y":2}} patched
    // with {"a":{"y":5}} gives {"a":{"x":1,"y":5}}.
    if (fs::exists(userFile) && ReadObject(userFile, user)) base.merge_patch(user);
    Store() = std::move(base);
    // Tells only whether the content file was read; a broken user file does not change it.
    return ok;
}

bool Settings::LoadDefault() {
    return Load(Paths::ContentPath() / "settings.json", Paths::PersistentDataPath() / "settings.json");
}

// The pointer leads into the store, so do not keep it across Load, Set or Clear.
const json* Settings::Find(const std::string& dottedKey) {
    const json* node = &Store();
    size_t start = 0;
    while (true) {
        size_t dot = dottedKey.find('.', start);
        // For "a.bc" the first pass takes "a" and moves start to 2; the second finds no dot, takes
        // "bc" and returns its node.
        std::string part = dottedKey.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    const json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) {
    const json* v = Find(key);
    // A number written as 3.0 is a float in JSON terms and gets the fallback too.
    if (!v || !v->is_number_integer()) return fallback;
    // A whole number beyond int range is as mistyped as a text.
    if (v->is_number_unsigned() ? v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                : (v->get<std::int64_t>() < INT_MIN || v->get<std::int64_t>() > INT_MAX))
        return fallback;
    return v->get<int>();
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    const json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Settings::Set(const std::string& key, json value) { Store()[key] = std::move(value); }
const json& Settings::All() { return Store(); }
void Settings::Clear() { Store() = json::object(); }

}  // namespace engine
