/*
 * Finds, loads and shares assets, with one cache and one table of JSON loaders behind all the
 * static calls. LoadAny normalises the path, answers from the cache if it can, and otherwise picks
 * a loader by type, resolves the file and stores the result. The header's templates wrap these
 * untyped calls, so the type in the key is what makes their cast back to T valid.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/JsonInput.h"
#include "engine/video/Image.h"
#include "engine/video/Sprite.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
struct State {
    // The type is part of the key, so one picture loaded as Image and as Sprite has two entries.
    // shared_ptr<void> still destroys the asset properly, because the deleter was fixed when the
    // pointer was made.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const nlohmann::json&)>> jsonLoaders;
};
// Built on first use, so loaders can be registered even while other static objects are still being
// constructed.
State& S() {
    static State s;
    return s;
}

// One spelling per asset: forward slashes, no leading slash, no "./".
std::string Normalise(std::string path) {
    // Backslashes go first so that the later steps need to know only one separator:
    // ".\Palettes\Dark" becomes "./Palettes/Dark", then "Palettes/Dark".
    for (char& c : path)
        if (c == '\\') c = '/';
    while (path.starts_with("./")) path.erase(0, 2);
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    return path;
}

std::shared_ptr<nlohmann::json> ReadJson(const fs::path& file) {
    // Opened here just to give a file that cannot be opened its own error line, apart from broken
    // JSON.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot open ", file.string());
        return nullptr;
    }
    in.close();
    std::string why;
    std::optional<nlohmann::json> parsed = JsonInput::ReadFile(file, &why);
    if (!parsed) {
        Log::Error("Resources: broken JSON in ", file.string(), ": ", why);
        return nullptr;
    }
    return std::make_shared<nlohmann::json>(std::move(*parsed));
}

const std::vector<std::string> kJson = {".json"};
const std::vector<std::string> kImage = {".png", ".jpg", ".jpeg", ".bmp", ".tga"};
const std::vector<std::string> kAudio = {".wav"};

fs::path FindOrReport(const std::string& path, const std::vector<std::string>& extensions) {
    fs::path file = Resources::Resolve(path, extensions);
    if (file.empty()) Log::Error("Resources: no file for \"", path, "\" in ", Paths::ContentPath().string());
    return file;
}
}  // namespace

fs::path Resources::Resolve(const std::string& rawPath, const std::vector<std::string>& extensions) {
    const std::string path = Normalise(rawPath);
    if (path.empty()) return {};
    const fs::path base = Paths::ContentPath() / path;
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ec;
    // The path as written wins over any extension; after that the order of the list decides, so
    // for images "Dark.png" is taken before "Dark.jpg".
    if (fs::is_regular_file(base, ec)) return base;
    for (const std::string& ext : extensions) {
        fs::path candidate = base;
        // Appends to the name where replace_extension would cut it: "v1.2" becomes "v1.2.json",
        // not "v1.json".
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& rawPath) {
    State& s = S();
    const std::string path = Normalise(rawPath);
    // Keyed by the path as asked for, before any extension is added: "Palettes/Dark" and
    // "Palettes/Dark.json" are cached separately.
    if (auto it = s.cache.find({type, path}); it != s.cache.end()) return it->second;

    std::shared_ptr<void> asset;
    // The built-in types are tested first, so a loader registered for one of them is not reached.
    if (type == typeid(nlohmann::json)) {
        if (fs::path file = FindOrReport(path, kJson); !file.empty()) asset = ReadJson(file);
    } else if (type == typeid(Image)) {
        if (fs::path file = FindOrReport(path, kImage); !file.empty()) asset = Image::Load(file);
    } else if (type == typeid(Sprite)) {
        // Sprites keep their own cache by file; a file that is missing is reported here
        // rather than shown as the sprite layer's stand-in square.
        if (fs::path file = FindOrReport(path, kImage); !file.empty())
            asset = Sprite::Load(file.lexically_relative(Paths::ContentPath()).generic_string());
    } else if (type == typeid(AudioClip)) {
        if (fs::path file = FindOrReport(path, kAudio); !file.empty()) asset = AudioClip::LoadWav(file);
    } else if (auto loader = s.jsonLoaders.find(type); loader != s.jsonLoaders.end()) {
        fs::path file = FindOrReport(path, kJson);
        if (file.empty()) return nullptr;
        auto json = ReadJson(file);
        if (!json) return nullptr;
        try {
            asset = loader->second(*json);
        } catch (const std::exception& e) {
            Log::Error("Resources: ", file.string(), " does not hold a valid asset: ", e.what());
            return nullptr;
        }
    } else {
        Log::Error("Resources: no loader for the type of \"", path, "\" (", type.name(), ")");
        return nullptr;
    }
    if (asset) s.cache[{type, path}] = asset;
    return asset;
}

// Replaces an earlier loader for the type, but assets already cached stay as the old one made
// them.
void Resources::SetJsonLoader(std::type_index type, JsonLoader loader) { S().jsonLoaders[type] = std::move(loader); }

// A null asset removes the entry, so the next Load goes back to the file.
void Resources::AddAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
    if (asset) S().cache[{type, Normalise(path)}] = std::move(asset);
    else S().cache.erase({type, Normalise(path)});
}

bool Resources::IsCached(std::type_index type, const std::string& path) {
    return S().cache.contains({type, Normalise(path)});
}

// Drops only the cache's share: holders keep their asset alive, and a later Load makes a second,
// separate object.
void Resources::Clear() { S().cache.clear(); }

void Resources::Reset() {
    S().cache.clear();
    S().jsonLoaders.clear();
}

}  // namespace engine
