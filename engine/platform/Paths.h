#pragma once
// Where the game keeps its files: the persistent data folder, the cache folder and the
// read-only content folder. Defaults follow the XDG base directories; the command line
// (--data-dir, --content) overrides them.
#include <filesystem>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/nembra (or ~/.local/share/nembra) unless set.
    static std::filesystem::path PersistentDataPath();
    // $XDG_CACHE_HOME/nembra (or ~/.cache/nembra) unless set.
    static std::filesystem::path TemporaryCachePath();
    // The content folder (levels, palettes, styles, settings).
    static std::filesystem::path ContentPath();

    // With --data-dir both the data and the cache folder live below dir.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetContentDir(const std::filesystem::path& dir);
    // Back to the defaults.
    static void Reset();
};

}  // namespace engine
