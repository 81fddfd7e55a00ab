#include "services/Purchaser.h"

#include "engine/platform/Log.h"
#include "engine/services/Services.h"

namespace ProjectNembra {

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    engine::Services::Store().Initialize({reborn20}, [](bool ok, const std::string& error) {
        // The store item's own Part builds the success path; until then a ready store is
        // still not used, so the pending purchase is reported as failed, never as bought.
        OnInitializeFailed(ok ? "the store item is not built yet" : error);
    });
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("Store: ", productId, " cannot be bought, the store is not available.");
        InitializePurchasing();
    }
}

void Purchaser::Get20LivesForGameOverUI() {
    // Set before the buy call, because the failure is handled inside it and an empty key means
    // nobody is told.
    _purchaseKey = "get20Lives";
    BuyProductID(reborn20);
}

void Purchaser::OnInitializeFailed(const std::string& error) {
    engine::Log::Info("Store: initialisation failed: ", error);
    if (_purchaseKey.empty()) return;
    _purchaseKey.clear();
    if (AfterGamePurchased) AfterGamePurchased(false);
}

void Purchaser::Reset() {
    _purchaseKey.clear();
    AfterGamePurchased = nullptr;
}

}  // namespace ProjectNembra
