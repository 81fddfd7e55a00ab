#include "services/Purchaser.h"

#include "engine/platform/Log.h"

namespace ProjectNembra {

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    OnInitializeFailed("no in-app store in this build");
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("Store: ", productId, " cannot be bought, the store is not available.");
        InitializePurchasing();
    }
}

void Purchaser::Get20LivesForGameOverUI() {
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
