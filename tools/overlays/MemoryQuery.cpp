/*
 * Scans a text file line by line for a key and parses the number behind it; a full reading does
 * this once per figure, opening the file anew each time.
 */
#include "tools/overlays/MemoryQuery.h"

#include <charconv>
#include <fstream>
#include <string>

namespace ProjectNembra {

int64_t ProcMemoryQuery::ReadKilobytes(const std::filesystem::path& file, const char* key) {
    std::ifstream in(file);
    // The colon makes the whole key match, not just the start of a longer one.
    const std::string prefix = std::string(key) + ":";
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        size_t i = prefix.size();
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        int64_t value = 0;
        // from_chars skips no blanks itself, hence the loop above; `end` is where the unit starts.
        const auto [end, ec] = std::from_chars(line.data() + i, line.data() + line.size(), value);
        if (ec != std::errc() || value < 0) return 0;
        // The kernel writes these lines in kB; anything else is not a reading we know.
        const std::string unit(end, static_cast<size_t>(line.data() + line.size() - end));
        return unit == " kB" || unit.empty() ? value : 0;
    }
    return 0;
}

MemoryInfo ProcMemoryQuery::Read() { return {ReadKilobytes(meminfo_, "MemTotal"), ReadKilobytes(status_, "VmRSS")}; }

}  // namespace ProjectNembra
