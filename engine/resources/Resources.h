#pragma once
// Assets loaded by path below the content folder (engine::Paths::ContentPath()), made once
// and shared. A path may leave out its extension ("Palettes/Dark" finds Palettes/Dark.json).
// Built in: nlohmann::json (.json), Image and Sprite (.png and the other formats SDL_image
// reads) and AudioClip (.wav). Game types are read from JSON through a loader that the
// game registers:
//
//     Resources::RegisterJsonLoader<Palette>([](const nlohmann::json& j) { return ParsePalette(j); });
//     std::shared_ptr<Palette> dark = Resources::Load<Palette>("Palettes/Dark");
//
// A missing or broken file gives one error line that names the file, and null (Load) or
// a default-made value (LoadValue). Failures are not cached: a mended file loads next time.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
    }
    // A copy of the asset, or T{} when it cannot be loaded.
    template <class T>
    static T LoadValue(const std::string& path) {
        auto asset = Load<T>(path);
        return asset ? *asset : T{};
    }

    // Reads T from a JSON file with the given function; exceptions it throws (nlohmann's
    // type errors among them) count as a broken file.
    template <class T>
    static void RegisterJsonLoader(std::function<T(const nlohmann::json&)> fromJson) {
        SetJsonLoader(typeid(T), [fromJson = std::move(fromJson)](const nlohmann::json& j) -> std::shared_ptr<void> {
            return std::make_shared<T>(fromJson(j));
        });
    }
    // Reads T through nlohmann's from_json for T.
    template <class T>
    static void RegisterJsonType() {
        RegisterJsonLoader<T>([](const nlohmann::json& j) { return j.get<T>(); });
    }

    // Puts an asset in the cache under a path, as if it had been loaded from there.
    template <class T>
    static void Add(const std::string& path, std::shared_ptr<T> asset) {
        AddAny(typeid(T), path, std::move(asset));
    }
    template <class T>
    static bool IsLoaded(const std::string& path) {
        return IsCached(typeid(T), path);
    }

    // The file a path stands for, trying the given extensions when the path has none that
    // exists; empty when there is no such file.
    static std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions);

    // Forgets every loaded asset (registered loaders stay).
    static void Clear();
    // Forgets the registered loaders too.
    static void Reset();

private:
    using JsonLoader = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
    static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
    static void SetJsonLoader(std::type_index type, JsonLoader loader);
    static void AddAny(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
    static bool IsCached(std::type_index type, const std::string& path);
};

}  // namespace engine
