#pragma once
// Reads the theme assets (palettes, styles, catalogues) from JSON in the content folder.
// A reader belongs to one file: every problem it meets is logged at error level with the
// file's name, and the value in question keeps its default. Read from parsed JSON (the
// editor, the catalogues) a damaged value is thus dropped alone; a palette or style file
// with any problem is refused whole by its Load, and the caller's fallback applies. Files are parsed through
// engine::JsonInput (bounded nesting, comments allowed) and values are judged by the rules of engine::JsonFields (whole
// numbers within int range, numbers within float range, points as [x, y] or {"x", "y"}); "comment" may appear in any
// object.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Math.h"

namespace ProjectNembra {

class AssetReader {
public:
    explicit AssetReader(std::string source) : source_(std::move(source)) {}

    // The file (or other source) named in the error lines.
    const std::string& Source() const { return source_; }
    // Problems logged so far.
    int ErrorCount() const { return errors_; }

    template <class... A>
    void Error(const A&... parts) {
        ++errors_;
        engine::Log::Error(source_, ": ", parts...);
    }

    // The file a resource path names: below the content folder, ".json" added when the
    // path has no extension.
    static std::filesystem::path Resolve(const std::string& resourcePath);
    // The parsed file at a resource path; nothing (and an error line naming the file) when
    // the path is empty, the file is missing or it is not valid JSON.
    static std::optional<nlohmann::json> ReadContent(const std::string& resourcePath);

    // Logs every key of obj that is not in known (a misspelt field would otherwise be
    // silently ignored and take its default).
    void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> known, const std::string& what);

    // Field readers: a missing key leaves out as it is; a value of the wrong kind is logged
    // and leaves out as it is.
    void Read(const nlohmann::json& obj, const char* key, bool& out);
    void Read(const nlohmann::json& obj, const char* key, std::int32_t& out);
    void Read(const nlohmann::json& obj, const char* key, float& out);
    void Read(const nlohmann::json& obj, const char* key, std::string& out);
    void Read(const nlohmann::json& obj, const char* key, engine::Color& out);
    void Read(const nlohmann::json& obj, const char* key, engine::Vec2& out);
    void Read(const nlohmann::json& obj, const char* key, std::array<float, 4>& out);
    void Read(const nlohmann::json& obj, const char* key, std::vector<std::string>& out);
    void Read(const nlohmann::json& obj, const char* key, std::vector<engine::Color>& out);
    void Read(const nlohmann::json& obj, const char* key, std::vector<engine::Vec2>& out);

    // A list whose entries are read by parse(entry, index) -> optional<T>; entries that give
    // nothing are dropped (parse logs why).
    template <class T, class Parse>
    void ReadList(const nlohmann::json& obj, const char* key, std::vector<T>& out, Parse parse) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_array()) {
            Error("\"", key, "\" must be a list");
            return;
        }
        std::vector<T> items;
        for (std::size_t i = 0; i < it->size(); ++i)
            if (std::optional<T> v = parse((*it)[i], i)) items.push_back(std::move(*v));
        out = std::move(items);
    }

    // An enumeration given as its number or its name.
    // names: a range of {name, value} pairs.
    template <class E, class Names>
    void ReadEnum(const nlohmann::json& obj, const char* key, E& out, const Names& names) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (std::optional<E> v = ParseEnum<E>(*it, key, names)) out = *v;
    }
    template <class E, class Names>
    std::optional<E> ParseEnum(const nlohmann::json& v, const char* key, const Names& names) {
        if (v.is_number_integer()) {
            auto n = v.get<std::int64_t>();
            for (auto& [name, value] : names)
                if (static_cast<std::int64_t>(value) == n) return value;
            Error("\"", key, "\" has no value ", n);
            return std::nullopt;
        }
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            for (auto& [name, value] : names)
                if (s == name) return value;
            Error("\"", key, "\" has no value \"", s, "\"");
            return std::nullopt;
        }
        Error("\"", key, "\" must be a number or a name");
        return std::nullopt;
    }

    // Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
    std::optional<engine::Color> ParseColor(const nlohmann::json& v, const std::string& what);
    std::optional<engine::Vec2> ParseVec2(const nlohmann::json& v, const std::string& what);
    // "#RRGGBBAA".
    static std::string Hex(engine::Color c);
    // The form colours are written in: hex when every channel is a whole number of 255ths,
    // else [r, g, b, a], so that reading it back gives the same colour.
    static nlohmann::json ColorJson(engine::Color c);

private:
    std::string source_;
    int errors_ = 0;
};

}  // namespace ProjectNembra
