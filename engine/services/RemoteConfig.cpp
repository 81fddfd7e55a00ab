#include "engine/services/RemoteConfig.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/OutsideJson.h"
#include "engine/platform/Paths.h"

namespace engine {

bool RemoteConfigValues::Activate() {
    if (!hasFetched_) return false;
    active_ = fetched_;
    hasFetched_ = false;
    return true;
}

std::string RemoteConfigValues::GetString(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return "";
}

void LocalRemoteConfig::Fetch(double /*cacheExpirySeconds*/, FetchDone done) {
    const std::string path = (Paths::PersistentDataPath() / kFile).string();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    info_.fetchTime = stamp;

    std::map<std::string, std::string> values;
    bool ok = true;
    std::error_code ec;
    const auto text = OutsideJson::ReadFile(path);
    if (!text && std::filesystem::exists(path, ec)) {
        Log::Error("Remote configuration ", path, ": cannot be read whole; the fetch failed");
        ok = false;
    } else if (text) {
        const auto parsed = OutsideJson::Parse(*text, "Remote configuration " + path);
        if (!parsed || !parsed->is_object()) {
            if (parsed) Log::Error("Remote configuration ", path, ": ignored, not an object of values");
            ok = false;
        } else {
            for (const auto& [key, v] : parsed->items()) {
                if (v.is_string()) values[key] = v.get<std::string>();
                else if (v.is_number() || v.is_boolean()) values[key] = v.dump();
                else Log::Error("Remote configuration: ", key.substr(0, 40), " skipped, not a text value");
            }
        }
    }
    if (ok) {
        fetched_ = std::move(values);
        hasFetched_ = true;
        info_.lastFetchStatus = FetchStatus::Success;
    } else {
        info_.lastFetchStatus = FetchStatus::Failure;
        info_.failureReason = FetchFailureReason::Error;
    }
    MainThread::Post([done] {
        if (done) done(TaskOutcome::Completed);
    });
}

}  // namespace engine
