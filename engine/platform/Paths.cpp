/*
 * Works out the data, cache and content folders each time they are asked for, from overrides, the
 * environment and the executable's place. Overrides win over the search and the XDG variables, and
 * since no result is cached, a setter or Reset takes effect at the next call. The paths are only
 * computed; no folder is created here.
 */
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
std::vector<fs::path>& ExtraCandidates() {
    static std::vector<fs::path> extra;
    return extra;
}
fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path means the link could not be read, and ContentCandidates then leaves out both
    // places built from it.
    return ec ? fs::path() : exe.parent_path();
}
bool HoldsContent(const fs::path& dir) {
    std::error_code ec;
    // Without the empty check, an empty dir would test "levels" in the working folder.
    return !dir.empty() && fs::is_directory(dir / "levels", ec);
}
fs::path XdgBase(const char* var, const char* fallback) {
    // A variable set to an empty string counts as unset. The order is the variable, then HOME,
    // then the system's temporary folder.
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

std::vector<fs::path> Paths::ContentCandidates() {
    std::vector<fs::path> out;
    if (const fs::path exe = ExecutableFolder(); !exe.empty()) {
        out.push_back(exe / "content");
        // Normalising folds the ".." away as text: from /usr/bin the path starts with /usr/share.
        out.push_back((exe / ".." / "share" / "nembra" / "content").lexically_normal());
    }
    for (const fs::path& p : ExtraCandidates()) out.push_back(p);
    std::error_code ec;
    out.push_back(fs::current_path(ec) / "content");
    return out;
}

fs::path Paths::ContentPath() {
    if (ContentOverride()) return *ContentOverride();
    const std::vector<fs::path> candidates = ContentCandidates();
    for (const fs::path& p : candidates)
        if (HoldsContent(p)) return p;
    // The list is never empty, because the working folder's entry is added unconditionally.
    return candidates.back();
}

// ContentPath may return its unfound fallback, so the folder is tested again; an override counts
// without a test.
bool Paths::HasContent() { return ContentOverride().has_value() || HoldsContent(ContentPath()); }

void Paths::AddContentCandidate(const fs::path& dir) { ExtraCandidates().push_back(dir); }

void Paths::SetDataDir(const fs::path& dir) { DataOverride() = dir; }
void Paths::SetContentDir(const fs::path& dir) { ContentOverride() = dir; }
void Paths::Reset() {
    DataOverride().reset();
    ContentOverride().reset();
    ExtraCandidates().clear();
}

}  // namespace engine
