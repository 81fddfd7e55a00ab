/*
 * Turns theme JSON into typed values while keeping defaults wherever the input is damaged.
 * ReadContent resolves a path and parses the file; a reader object then pulls fields out of the
 * parsed JSON, with the Read overloads for colours and vectors going through ParseColor and
 * ParseVec2. Problems found by a reader pass through Error, which logs and counts them, so a
 * caller can judge the whole file by ErrorCount. The static functions have no reader and log
 * directly, so their failures show in the empty result and not in a count.
 */
#include "themes/catalogue/AssetReader.h"

#include <cstdio>
#include <fstream>

#include "engine/platform/Paths.h"
#include "engine/resources/JsonFields.h"
#include "engine/resources/JsonInput.h"

namespace ProjectNembra {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Uses the exception from ReadNum as a yes or no answer. The key is empty because the message is
// thrown away; callers log their own.
bool InFloatRange(const json& v) {
    try {
        engine::JsonFields::ReadNum(v, "");
        return true;
    } catch (const engine::JsonFieldError&) {
        return false;
    }
}
}  // namespace

fs::path AssetReader::Resolve(const std::string& resourcePath) {
    fs::path p = engine::Paths::ContentPath() / fs::path(resourcePath);
    // A dot in the last part of the path counts as an extension: "neon" becomes "neon.json", but
    // "neon.dark" stays as it is.
    if (!p.has_extension()) p += ".json";
    return p;
}

std::optional<json> AssetReader::ReadContent(const std::string& resourcePath) {
    if (resourcePath.empty()) {
        engine::Log::Error("Theme asset: an empty resource path names no file");
        return std::nullopt;
    }
    const fs::path file = Resolve(resourcePath);
    // Opened only to tell a file that cannot be opened from one that does not parse; ReadFile
    // below takes the path and does its own reading.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(file.string(), ": theme asset not found");
        return std::nullopt;
    }
    in.close();
    std::string why;
    std::optional<json> j = engine::JsonInput::ReadFile(file, &why, /*comments=*/true);
    if (!j) engine::Log::Error(file.string(), ": ", why);
    return j;
}

void AssetReader::CheckKeys(const json& obj, std::initializer_list<const char*> known, const std::string& what) {
    // A value that is not an object has no keys to check and passes without an error here.
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = it.key() == "comment";
        for (const char* k : known)
            if (it.key() == k) {
                found = true;
                break;
            }
        if (!found) Error(what, " has an unknown field \"", it.key(), "\"; ignored");
    }
}

void AssetReader::Read(const json& obj, const char* key, bool& out) {
    // On JSON that is not an object, find gives end(), so the field counts as missing and out
    // keeps its value.
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else Error("\"", key, "\" must be true or false");
}

void AssetReader::Read(const json& obj, const char* key, std::int32_t& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    try {
        // The assignment happens after ReadInt has returned, so a throw leaves out untouched.
        out = engine::JsonFields::ReadInt(*it, key);
    } catch (const engine::JsonFieldError&) {
        Error("\"", key, "\" must be a whole number");
    }
}

void AssetReader::Read(const json& obj, const char* key, float& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    try {
        out = engine::JsonFields::ReadNum(*it, key);
    } catch (const engine::JsonFieldError&) {
        // The ending separates two cases: 1e60 is a number but too large for a float, while "12"
        // in quotes is no number at all.
        Error("\"", key, "\" must be a number", it->is_number() ? " in float range" : "");
    }
}

void AssetReader::Read(const json& obj, const char* key, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else Error("\"", key, "\" must be a text");
}

void AssetReader::Read(const json& obj, const char* key, engine::Color& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (auto c = ParseColor(*it, std::string("\"") + key + "\"")) out = *c;
}

void AssetReader::Read(const json& obj, const char* key, engine::Vec2& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (auto v = ParseVec2(*it, std::string("\"") + key + "\"")) out = *v;
}

void AssetReader::Read(const json& obj, const char* key, std::array<float, 4>& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_array() && it->size() <= 4) {
        // Gathered aside so that one bad entry leaves out whole. Missing places become 0, not the
        // old values: [0.2, 0.4] gives {0.2, 0.4, 0, 0}.
        std::array<float, 4> v{};
        bool ok = true;
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!InFloatRange((*it)[i])) ok = false;
            else v[i] = (*it)[i].get<float>();
        }
        if (ok) {
            out = v;
            return;
        }
    }
    Error("\"", key, "\" must be a list of up to four numbers");
}

void AssetReader::Read(const json& obj, const char* key, std::vector<std::string>& out) {
    // The index in the message is the place in the source list: ["a", 5, "c"] logs entry 1 and
    // yields {"a", "c"}. If every entry is dropped, out becomes empty and does not keep its
    // default.
    ReadList(obj, key, out, [&](const json& v, std::size_t i) -> std::optional<std::string> {
        if (v.is_string()) return v.get<std::string>();
        Error("\"", key, "\" entry ", i, " must be a text; dropped");
        return std::nullopt;
    });
}

void AssetReader::Read(const json& obj, const char* key, std::vector<engine::Color>& out) {
    ReadList(obj, key, out, [&](const json& v, std::size_t i) {
        return ParseColor(v, std::string("\"") + key + "\" entry " + std::to_string(i));
    });
}

void AssetReader::Read(const json& obj, const char* key, std::vector<engine::Vec2>& out) {
    ReadList(obj, key, out, [&](const json& v, std::size_t i) {
        return ParseVec2(v, std::string("\"") + key + "\" entry " + std::to_string(i));
    });
}

std::optional<engine::Color> AssetReader::ParseColor(const json& v, const std::string& what) {
    if (v.is_string()) {
        engine::Color c;
        if (engine::Color::FromHex(v.get_ref<const std::string&>().c_str(), c)) return c;
        Error(what, " is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\"): \"", v.get<std::string>(), "\"");
        return std::nullopt;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so a list of three channels is opaque. Channels are not clamped,
        // which lets the lists written by ColorJson for values above 1 come back unchanged.
        float ch[4] = {0, 0, 0, 1};
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!InFloatRange(v[i])) ok = false;
            else ch[i] = v[i].get<float>();
        }
        if (ok) return engine::Color(ch[0], ch[1], ch[2], ch[3]);
    }
    Error(what, " is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
    return std::nullopt;
}

std::optional<engine::Vec2> AssetReader::ParseVec2(const json& v, const std::string& what) {
    try {
        return engine::JsonFields::ReadPoint(v, what);
    } catch (const engine::JsonFieldError&) {}
    Error(what, " is not a 2D vector ([x, y] or {\"x\": .., \"y\": ..})");
    return std::nullopt;
}

std::string AssetReader::Hex(engine::Color c) {
    // Adding 0.5 before the cut rounds to the nearest step: 0.5 * 255 + 0.5 = 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(engine::mathf::Clamp01(v) * 255.0f + 0.5f); };
    // Room for "#", eight hex digits and the closing null.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

nlohmann::json AssetReader::ColorJson(engine::Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) {
        // Tests whether a channel survives the trip through a byte: 0.2 gives 51, and 51 / 255 is
        // 0.2 again, but 0.5 gives 128, and 128 / 255 is about 0.502, so the list form is used.
        // The negated range test also catches NaN before it reaches the cast.
        if (!(v >= 0 && v <= 1) || static_cast<int>(v * 255.0f + 0.5f) / 255.0f != v)
            return json::array({c.r, c.g, c.b, c.a});
    }
    return Hex(c);
}

}  // namespace ProjectNembra
