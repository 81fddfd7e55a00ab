/*
 * Turns the words after the program name into one options record in a single left-to-right pass,
 * and supplies the help and version texts. The parser only records: it opens no file and prints
 * nothing, so acting on the result is left to the caller. The first word it can't accept ends the
 * pass with an error text, and the caller has to check that before using the options. When a
 * single-valued option is repeated the last one wins, while gifts and push messages pile up in
 * order.
 */
#include "app/Arguments.h"

#include <charconv>
#include <limits>

namespace nembra_app {
namespace {

// A whole number of frames, 0 or more, with nothing else around it.
bool ReadFrames(const std::string& text, int& out) {
    if (text.empty()) return false;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    // All three tests are needed: "12x" parses as 12 but stops short of the end, "99999999999"
    // sets an overflow error, and "-3" parses cleanly yet is negative. The out value changes only
    // on success.
    if (ec != std::errc() || p != end || value < 0) return false;
    out = value;
    return true;
}

}  // namespace

std::string UsageText() {
    return "Usage: nembra [options]\n"
           "\n"
           "Options:\n"
           "  --headless        run without a window; frames are drawn in memory\n"
           "  --frames N        run N frames (N a whole number, 0 or more), then exit\n"
           "  --screenshot F    after the frames, save the last frame to F (PNG)\n"
           "  --data-dir D      keep saved data and the cache in the folder D\n"
           "  --content C       read the game's content (levels, palettes, styles) from C\n"
           "  --verbose         also log per-tap and per-frame details (debug lines)\n"
           "  --gift-lives N    queue N gifted lives at the local back end (taken at the next login)\n"
           "  --push JSON       a push message for the local push service, e.g. '{\"giveLives\":\"5\"}'\n"
           "  --scene NAME      open the scene NAME instead of the launch (e.g. Intro, the intro\n"
           "                    cinematic, which nothing else opens)\n"
           "  --help            show this text and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "Exit codes: 0 done, 1 the game could not run or finish (no display, no content,\n"
           "an unusable data folder, a failed screenshot), 2 the command line was refused,\n"
           "3 another game is running with the same data folder.\n";
}

std::string VersionText() {
#ifdef NEMBRA_VERSION
    // NEMBRA_VERSION comes from the build and must be something a std::string can append, such as
    // a quoted literal.
    return std::string("nembra ") + NEMBRA_VERSION;
#else
    return "nembra (unknown version)";
#endif
}

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments out;
    Arguments& a = out.arguments;
    // Returns a copy of the result, so options read before the bad word are still filled in beside
    // the error.
    const auto fail = [&](std::string message) {
        out.error = std::move(message) + " (see --help)";
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word whatever it looks like and moves the loop index past it:
        // "--screenshot --verbose" names a file "--verbose" and doesn't turn verbose on. At the
        // end of the list it returns false and leaves the index alone.
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--verbose") {
            a.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--version") {
            a.version = true;
        } else if (arg == "--frames") {
            if (!value(v)) return fail("--frames needs a number of frames");
            if (!ReadFrames(v, a.frames)) return fail("--frames takes a whole number, 0 or more, not \"" + v + "\"");
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            a.screenshot = v;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            a.dataDir = v;
        } else if (arg == "--content") {
            if (!value(v) || v.empty()) return fail("--content needs a folder");
            a.contentDir = v;
        } else if (arg == "--gift-lives") {
            if (!value(v) || v.empty()) return fail("--gift-lives needs a number of lives");
            // Kept as text; no check here that it is a number.
            a.giftLives.push_back(v);
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            a.scene = v;
        } else if (arg == "--push") {
            if (!value(v) || v.empty()) return fail("--push needs a message (JSON)");
            a.pushes.push_back(v);
        } else {
            return fail("unknown argument \"" + arg + "\"");
        }
    }
    return out;
}

}  // namespace nembra_app
