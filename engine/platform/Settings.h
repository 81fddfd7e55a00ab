#pragma once
// Game settings: content/settings.json, overridden key by key by the user's settings file
// (<data folder>/settings.json). Values are read by name; a missing or mistyped value
// gives the caller's default.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    // Reads the content settings, then the user file over them. A broken file is logged
    // and skipped. Returns false when the content settings could not be read.
    static bool Load(const std::filesystem::path& contentFile, const std::filesystem::path& userFile);
    // Load from Paths: ContentPath()/settings.json and PersistentDataPath()/settings.json.
    static bool LoadDefault();

    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    // A dotted path into nested objects ("links.store").
    static const nlohmann::json* Find(const std::string& dottedKey);

    static void Set(const std::string& key, nlohmann::json value);
    static const nlohmann::json& All();
    static void Clear();
};

}  // namespace engine
