/*
 * Turns the text of the release list into UpdateInfo records. Parse returns a list in every case
 * it handles itself, so its caller needs no error path: bad input shows up as a log line and a
 * shorter list. ReadInt fills the members in place, so the record's default of -1 survives a
 * missing or refused value.
 */
#include "shell/launch/Releases.h"

#include <limits>

#include "engine/platform/Log.h"
#include "engine/platform/OutsideJson.h"

namespace ProjectNembra {
namespace {
// Counts kept entries only: skipped ones use up no room. An element met after the 1000th kept one
// ends the loop.
constexpr std::size_t kMaxEntries = 1000;

void ReadInt(const nlohmann::json& entry, const char* name, std::int32_t& out) {
    if (!entry.contains(name)) return;
    const auto& v = entry[name];
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        // Tested in 64 bits before the narrowing cast: 2147483648 is whole but one too large, so
        // it falls through to the log.
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
            out = static_cast<std::int32_t>(n);
            return;
        }
    }
    engine::Log::Error("versionHandler: ", name, " is not a whole number in range; kept at ", out);
}
}  // namespace

Releases Releases::Parse(const std::string& text) {
    Releases releases;
    if (text.empty()) return releases;
    const auto parsed = engine::OutsideJson::Parse(text, "versionHandler");
    if (!parsed) return releases;
    if (!parsed->is_object()) {
        engine::Log::Error("versionHandler: ignored, not an object");
        return releases;
    }
    if (!parsed->contains("UpdateInfos")) return releases;
    const auto& list = (*parsed)["UpdateInfos"];
    if (!list.is_array()) {
        engine::Log::Error("versionHandler: UpdateInfos is not a list; read as empty");
        return releases;
    }
    for (const auto& entry : list) {
        if (releases.UpdateInfos.size() >= kMaxEntries) {
            engine::Log::Error("versionHandler: more than ", kMaxEntries, " releases; the rest are ignored");
            break;
        }
        if (!entry.is_object()) {
            engine::Log::Error("versionHandler: a release that is not an object was skipped");
            continue;
        }
        UpdateInfo info;
        ReadInt(entry, "Version", info.Version);
        ReadInt(entry, "UpdatePriority", info.UpdatePriority);
        // An entry without usable members is still added, with -1 in both.
        releases.UpdateInfos.push_back(info);
    }
    return releases;
}

}  // namespace ProjectNembra
