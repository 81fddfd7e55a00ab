#pragma once
// The intro's script as content: the five captions' lines and the step list (each step's
// delay, the caption it fades in and its fade time), read from content/lessons/intro.json:
//
//     {
//       "captions": {"text1": "...", "text2": "...", "text3": "...", "text4": "...", "text5": "..."},
//       "steps": [{"delay": 0.5, "text": "text1", "textFadeDelay": 1.5}, {"delay": 7}, ...]
//     }
//
// A step's "text" names one of the five captions; left out or "" the step has none. Delays
// and fade times are seconds, 0 or more. Captions left out keep the built-in line. A file
// that cannot be read or breaks any rule (an unknown field, a caption name that is not one
// of the five, a negative time, more than kMaxSteps steps) is refused whole: one error line
// names the file and the field, and the built-in script plays instead.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectNembra {

struct IntroScript {
    static constexpr int kCaptionCount = 5;
    static constexpr const char* kCaptionNames[kCaptionCount] = {"text1", "text2", "text3", "text4", "text5"};
    static constexpr std::size_t kMaxSteps = 64;

    struct Step {
        float delay = 0;
        // Place of the caption among the five, or -1 for none.
        int caption = -1;
        float textFadeDelay = 0;
        bool operator==(const Step&) const = default;
    };

    std::array<std::string, kCaptionCount> captions;
    std::vector<Step> steps;

    // The script the intro was timed with.
    static IntroScript Default();
    // The parsed script, or nothing with `error` set to "<field>: <message>".
    static std::optional<IntroScript> Parse(std::string_view text, std::string* error = nullptr);
    // The script of the file, or the default after one error line naming the file.
    static IntroScript Load(const std::filesystem::path& file);
    // content/lessons/intro.json
    static std::filesystem::path DefaultPath();
};

}  // namespace ProjectNembra
