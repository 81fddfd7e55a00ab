#pragma once
// The command line of the nembra executable: what each option means, the usage text, and
// the strict reading of argv. Anything unknown or malformed is refused with a message
// (exit code 2); nothing is guessed.
#include <optional>
#include <string>
#include <vector>

namespace nembra_app {

// Exit codes of the executable.
enum ExitCode {
    kExitOk = 0,
    kExitFailure = 1,         // the game could not run or finish its task (no display, no content, ...)
    kExitUsage = 2,           // the command line was refused
    kExitAlreadyRunning = 3,  // another game holds the data folder
};

struct Arguments {
    bool headless = false;
    int frames = -1;  // -1: until the window closes (one frame headless)
    std::string screenshot;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    bool verbose = false;
    std::vector<std::string> giftLives;  // --gift-lives N, queued at the local back end
    std::vector<std::string> pushes;     // --push JSON, messages for the local push service
    std::string scene;                   // --scene NAME: opened instead of the launch (empty: the launch)
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    Arguments arguments;
    // Empty when the command line was accepted; otherwise the message to show.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& args);
// The text --help prints.
std::string UsageText();
// The line --version prints.
std::string VersionText();

}  // namespace nembra_app
