#pragma once
// Where the game keeps its files: the persistent data folder, the cache folder and the
// read-only content folder. Defaults follow the XDG base directories; the command line
// (--data-dir, --content) overrides them.
//
// Without an override the content folder is looked for, in this order: "content" beside
// the executable, "../share/nembra/content" from the executable (an installed game), the
// extra places the program adds (the repository of a build tree), and "content" in the
// working folder. The first that holds a "levels" folder is taken.
#include <filesystem>
#include <vector>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/nembra (or ~/.local/share/nembra) unless set.
    static std::filesystem::path PersistentDataPath();
    // $XDG_CACHE_HOME/nembra (or ~/.cache/nembra) unless set.
    static std::filesystem::path TemporaryCachePath();
    // The content folder (levels, palettes, styles, settings).
    static std::filesystem::path ContentPath();
    // Whether ContentPath is an override or a found folder (false: none was found, and
    // ContentPath is the working folder's "content").
    static bool HasContent();
    // The places looked at, in order (without an override).
    static std::vector<std::filesystem::path> ContentCandidates();
    // A further place to look, after the executable's and before the working folder's.
    static void AddContentCandidate(const std::filesystem::path& dir);

    // With --data-dir both the data and the cache folder live below dir.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetContentDir(const std::filesystem::path& dir);
    // Back to the defaults (the added places are forgotten too).
    static void Reset();
};

}  // namespace engine
