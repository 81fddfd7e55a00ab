#include "engine/services/ServiceKit.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"

namespace engine {

const char* ServiceKit::Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

DependencyStatus LocalServiceKit::StatusFromSettings() {
    const std::string s = Settings::GetString("serviceKit.status", "available");
    if (s == "available") return DependencyStatus::Available;
    if (s == "disabled") return DependencyStatus::UnavailableDisabled;
    if (s == "invalid") return DependencyStatus::UnavailableInvalid;
    if (s == "missing") return DependencyStatus::UnavailableMissing;
    if (s == "updating") return DependencyStatus::UnavailableUpdating;
    if (s != "unavailable") Log::Error("Service kit: unknown status \"", s.substr(0, 40), "\"");
    return DependencyStatus::UnavailableOther;
}

LocalServiceKit::~LocalServiceKit() {
    if (worker_.joinable()) worker_.join();
}

void LocalServiceKit::CheckDependencies(CheckDone done) {
    const DependencyStatus status = StatusFromSettings();
    if (worker_.joinable()) worker_.join();
    // The check itself runs off the main thread, as the platform's does.
    worker_ = std::thread([done = std::move(done), status] {
        MainThread::Post([done, status] {
            if (done) done(status);
        });
    });
}

}  // namespace engine
