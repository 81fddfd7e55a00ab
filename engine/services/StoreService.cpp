#include "engine/services/StoreService.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"

namespace engine {

LocalStoreService::Mode LocalStoreService::ModeFromSettings() {
    const std::string s = Settings::GetString("store.mode", "unavailable");
    if (s == "succeed") return Mode::Succeed;
    if (s == "fail") return Mode::Fail;
    if (s == "cancel") return Mode::Cancel;
    if (s != "unavailable") Log::Error("Store: unknown store.mode \"", s.substr(0, 40), "\"; no store is used");
    return Mode::Unavailable;
}

void LocalStoreService::Initialize(const std::vector<std::string>& consumables, InitDone done) {
    mode_ = ModeFromSettings();
    products_ = consumables;
    const bool ok = mode_ != Mode::Unavailable;
    MainThread::Post([done, ok] {
        if (!done) return;
        if (ok) done(true, "");
        else done(false, "no in-app store on this machine");
    });
}

void LocalStoreService::Buy(const std::string& productId, PurchaseDone done) {
    const bool listed = std::find(products_.begin(), products_.end(), productId) != products_.end();
    std::string error;
    if (mode_ == Mode::Unavailable) error = "no in-app store on this machine";
    else if (!listed) error = "the product is not available";
    else if (mode_ == Mode::Fail) error = "the local store was told to fail";
    else if (mode_ == Mode::Cancel) error = "the player cancelled the purchase";
    MainThread::Post([done, productId, error] {
        if (done) done(error.empty(), productId, error);
    });
}

}  // namespace engine
