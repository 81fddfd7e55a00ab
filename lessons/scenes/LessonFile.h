#pragma once
// Reads a lesson scene's file (content/lessons/<scene>.json): the lesson's timed lines, the
// view and the hand pointer, and the layout of the player, target zone and obstacles in the
// level file's format (play/levels/LevelFile.h). content/lessons/README.md lists the fields.
// A broken file gives an error naming the file and the field, logged at error level;
// nothing is thrown out.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "play/fairy/Scenerio.h"
#include "play/levels/LevelData.h"
#include "play/levels/LevelFile.h"

namespace ProjectNembra {

struct LessonData {
    std::string scene;
    // The lines of the lesson's talk (lesson 1: its second talk).
    std::vector<Scenerio> steps;
    // Lesson 1's first talk, which nothing plays.
    std::vector<Scenerio> firstSteps;
    // Where the fixed camera looks, and half the height it shows.
    engine::Vec2 viewPosition{0, 8};
    float viewSize = 20;
    // The hand pointer, by satellite index in the layout (-1: none).
    struct Hand {
        int FirstClickOrbit = -1;
        int HelperOrbit1 = -1;
        int HelperOrbit2 = -1;
    } hand;
    LevelData layout;
};

class LessonFile {
public:
    struct Result {
        std::optional<LessonData> lesson;
        std::optional<LevelFileError> error;
        explicit operator bool() const { return lesson.has_value(); }
    };

    static constexpr std::size_t kMaxSteps = 256;

    static Result Parse(const std::string& text, const std::string& fileName);
    static Result Load(const std::string& sceneName);
    static std::filesystem::path PathOf(const std::string& sceneName);
};

}  // namespace ProjectNembra
