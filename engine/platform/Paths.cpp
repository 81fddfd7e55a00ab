#include "engine/platform/Paths.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path>& DataOverride() {
    static std::optional<fs::path> p;
    return p;
}
std::optional<fs::path>& ContentOverride() {
    static std::optional<fs::path> p;
    return p;
}
fs::path XdgBase(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return fs::path(v);
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / fallback;
    return fs::temp_directory_path();
}
}  // namespace

fs::path Paths::PersistentDataPath() {
    if (DataOverride()) return *DataOverride();
    return XdgBase("XDG_DATA_HOME", ".local/share") / "nembra";
}

fs::path Paths::TemporaryCachePath() {
    if (DataOverride()) return *DataOverride() / "cache";
    return XdgBase("XDG_CACHE_HOME", ".cache") / "nembra";
}

fs::path Paths::ContentPath() {
    if (ContentOverride()) return *ContentOverride();
#ifdef NEMBRA_DEFAULT_CONTENT_DIR
    return fs::path(NEMBRA_DEFAULT_CONTENT_DIR);
#else
    return fs::current_path() / "content";
#endif
}

void Paths::SetDataDir(const fs::path& dir) { DataOverride() = dir; }
void Paths::SetContentDir(const fs::path& dir) { ContentOverride() = dir; }
void Paths::Reset() {
    DataOverride().reset();
    ContentOverride().reset();
}

}  // namespace engine
