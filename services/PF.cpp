/*
 * Answers back-end requests without contacting a server. Callbacks run before the call returns,
 * and an empty one is skipped; statistics and lives stop at the IsLoggedIn check.
 */
#include "services/PF.h"

#include <utility>

#include "core/device/Addons.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"

namespace ProjectNembra {

// The id lives in the Database, not in this class, so Reset leaves it in place.
std::string PF::PlayFabID() { return ZelkoraAddOns::Database::PlayfabID(); }
void PF::SetPlayFabID(const std::string& value) { ZelkoraAddOns::Database::SetPlayfabID(value); }

bool PF::IsLoggedIn() { return false; }

void PF::Init(std::function<void(bool)> r) {
    if (!ZelkoraAddOns::Addons::IsConnected()) {
        IsOnline = false;
        // True here does not mean logged in; IsOnline tells the caller that it is offline.
        if (r) r(true);
        return;
    }
    engine::Log::Error("Back end: no back-end client in this build; the device login cannot be made.");
    if (r) r(false);
}

// The parameter is unnamed because the value is not used.
void PF::SetLives(std::int32_t /*x*/) {
    if (!IsLoggedIn()) return;
}

void PF::SetStat(const std::string& /*key*/, std::int32_t /*val*/) {
    if (!IsLoggedIn()) return;
}

void PF::SetAllStats() {
    if (!IsLoggedIn()) return;
}

void PF::RegisterForPush(const std::string& pushToken, std::function<void()> r) {
    if (pushToken.empty() || PlayFabID().empty()) {
        engine::Log::Error("push bos");
        if (r) r();
        return;
    }
    engine::Log::Error("Back end: no back-end client in this build; the push token is not registered.");
    // Both paths call r, so a caller waiting on it can carry on.
    if (r) r();
}

void PF::LinkPlayServices(std::function<void(bool)> r) {
    engine::Log::Info("Games service: not available in this build.");
    if (r) r(true);
}

void PF::Reset() {
    IsOnline = false;
    FirebaseInitialized = false;
    ActiveAdManager = 0;
    android_id.clear();
    ios_id.clear();
    custom_id.clear();
}

}  // namespace ProjectNembra
