#pragma once
// Reads a level scene's file (content/levels/<scene>.json) into LevelData and checks it.
// A broken file gives an error naming the file and the field, logged at error level;
// nothing is thrown out.
//
// A level file is bounded (content/levels/README.md lists the limits): JSON nested no deeper
// than engine::JsonInput::kMaxDepth, no list longer than kMaxListEntries (points of a shape
// included), at most kMaxFairyWaypoints fairy waypoints, a player.waypointCount of at most
// kMaxWaypointCount and a camera.orthographicSize of at most kMaxOrthographicSize. Beyond
// them the file is refused with an error naming the field, before anything is built.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "play/levels/LevelData.h"

namespace ProjectNembra {

struct LevelFileError {
    std::string file;
    std::string field;  // a path such as "obstacles[3].points"; empty for the whole file
    std::string message;

    // "<file>: <field>: <message>"
    std::string What() const;
};

class LevelFile {
public:
    static constexpr std::size_t kMaxListEntries = 2048;
    static constexpr std::size_t kMaxFairyWaypoints = 256;
    static constexpr int kMaxWaypointCount = 1024;
    static constexpr float kMaxOrthographicSize = 1000;

    struct Result {
        std::optional<LevelData> level;
        std::optional<LevelFileError> error;
        explicit operator bool() const { return level.has_value(); }
    };

    // Parses text; fileName names the source in messages.
    static Result Parse(const std::string& text, const std::string& fileName);
    // Reads a level already parsed as JSON (a layout held inside another content file);
    // errors name fields from that value. fileName names the source in messages.
    static Result Read(const nlohmann::json& root, const std::string& fileName);
    // Reads <content>/levels/<sceneName>.json.
    static Result Load(const std::string& sceneName);
    static std::filesystem::path PathOf(const std::string& sceneName);
    // The content checks that Parse runs after reading (also usable on data built in code).
    static std::optional<LevelFileError> Validate(const LevelData& level);
};

}  // namespace ProjectNembra
