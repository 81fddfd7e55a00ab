#include "services/store/Purchaser.h"

#include <memory>

#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"
#include "services/backend/PF.h"

namespace ProjectNembra {
using ZelkoraAddOns::Database;

namespace {
constexpr std::int32_t kLivesPerPurchase = 20;
bool initializing = false;
// A product asked for while the store was not ready; bought once it is.
std::string waiting;
// Bumped by Reset so that answers to requests made before it are dropped.
std::uint64_t generation = 0;

void TellView(bool success) {
    if (Purchaser::_purchaseKey.empty()) return;
    Purchaser::_purchaseKey.clear();
    if (Purchaser::AfterGamePurchased) Purchaser::AfterGamePurchased(success);
}
}  // namespace

void Purchaser::InitializePurchasing() {
    if (IsInitialized() || initializing) return;
    initializing = true;
    const std::uint64_t asked = generation;
    engine::Services::Store().Initialize({reborn20}, [asked](bool ok, const std::string& error) {
        if (asked != generation || !initializing) return;
        initializing = false;
        if (ok) OnInitialized(engine::Services::Store());
        else OnInitializeFailed(error);
    });
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("Store: ", productId, " cannot be bought yet, the store is not initialised.");
        waiting = productId;
        InitializePurchasing();
        return;
    }
    if (productId != reborn20) {
        engine::Log::Info("Store: no product \"", productId.substr(0, 40), "\" to buy.");
        return;
    }
    auto answered = std::make_shared<bool>(false);
    const std::uint64_t asked = generation;
    m_StoreController->Buy(productId, [answered, asked](bool ok, const std::string& id, const std::string& error) {
        if (*answered || asked != generation) return;
        *answered = true;
        if (ok) ProcessPurchase(id);
        else OnPurchaseFailed(id, error);
    });
}

void Purchaser::Get20LivesForGameOverUI() {
    _purchaseKey = "get20Lives";
    BuyProductID(reborn20);
}

void Purchaser::OnInitialized(engine::StoreService& controller) {
    m_StoreController = &controller;
    if (waiting.empty()) return;
    const std::string productId = waiting;
    waiting.clear();
    BuyProductID(productId);
}

void Purchaser::OnInitializeFailed(const std::string& error) {
    engine::Log::Info("Store: initialisation failed: ", error);
    waiting.clear();
    TellView(false);
}

void Purchaser::ProcessPurchase(const std::string& productId) {
    if (productId != reborn20) {
        engine::Log::Info("Store: a purchase of an unknown product \"", productId.substr(0, 40), "\" is ignored.");
        return;
    }
    engine::Log::Error("reborn20 purchased.");
    Database::SetTotalLives(Database::TotalLives() + kLivesPerPurchase);
    TellView(true);
    PF::SetLives(Database::TotalLives());
    if (MainSceneReload) MainSceneReload();
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Info("Store: the purchase of ", productId.substr(0, 40), " failed: ", reason);
    TellView(false);
}

void Purchaser::Reset() {
    m_StoreController = nullptr;
    initializing = false;
    waiting.clear();
    ++generation;
    _purchaseKey.clear();
    AfterGamePurchased = nullptr;
}

}  // namespace ProjectNembra
