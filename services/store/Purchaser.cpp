/*
 * Sells one consumable through an asynchronous store and turns each answer into lives, pop-ups and
 * a result for whoever asked. Buy needs a store that has answered OnInitialized; until then it
 * asks for initialisation and offers a delayed retry. Answers come back through lambdas that
 * remember the generation they were made in, and end in ProcessPurchase or OnPurchaseFailed. All
 * state is static and shared, and _purchaseKey alone decides whether TellView passes a result on.
 */
#include "services/store/Purchaser.h"

#include <memory>

#include "core/device/Addons.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "services/backend/PF.h"

namespace ProjectNembra {
using ZelkoraAddOns::Database;

namespace {
constexpr std::int32_t kLivesPerPurchase = 20;
// True from the request until its answer or a Reset, so a second call in between sends no second
// request.
bool initializing = false;
// Bumped by Reset so that answers to requests made before it are dropped.
std::uint64_t generation = 0;

// An empty key means that no after-game purchase is waiting, and nothing is called. The key is
// cleared before the callback runs, so a purchase started inside the callback can set it again
// without losing it afterwards.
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
        // Both tests are needed: the generation drops an answer from before a Reset, even if a new
        // request is under way, and the flag drops a second answer to the same request.
        if (asked != generation || !initializing) return;
        initializing = false;
        if (ok) OnInitialized(engine::Services::Store());
        else OnInitializeFailed(error);
    });
}

void Purchaser::Wake() {
    if (ZelkoraAddOns::Addons::IsConnected() && !IsInitialized()) InitializePurchasing();
}

void Purchaser::BuyProductID(const std::string& productId) { Buy(productId, true); }

void Purchaser::Buy(const std::string& productId, bool mayRetry) {
    if (!IsInitialized()) {
        engine::Log::Info("Store: ", productId.substr(0, 40), " cannot be bought yet, the store is not initialised.");
        InitializePurchasing();
        if (!popups.ShowErrorAlert) return;
        // OKAY retries once: a store that stays out of reach must not hold the player in a
        // loop of alerts, so the alert of the retry only closes.
        const std::uint64_t asked = generation;
        popups.ShowErrorAlert("TRY AGAIN!", "Please try again, the store is not initialized.", "OKAY",
                              [productId, asked, mayRetry] {
                                  // _purchaseKey is not touched on this path, so the retry can
                                  // still report to the after-game view, unless a failed
                                  // initialisation has answered it and cleared the key in the
                                  // meantime.
                                  if (popups.HideAlert) popups.HideAlert();
                                  if (!mayRetry) return;
                                  if (popups.ShowSpinner) popups.ShowSpinner();
                                  engine::Tween::DelayedCall(kRetrySeconds, [productId, asked] {
                                      // After a Reset the retry ends here, so a purchase from the
                                      // earlier session is not started in the new one.
                                      if (asked != generation) return;
                                      if (popups.HideSpinner) popups.HideSpinner();
                                      Buy(productId, false);
                                  });
                              });
        return;
    }
    if (productId != reborn20) {
        engine::Log::Info("Store: no product \"", productId.substr(0, 40), "\" to buy.");
        return;
    }
    // Held by shared_ptr so that every copy of the callback sees the same flag; a plain bool
    // captured by value would let each copy answer once.
    auto answered = std::make_shared<bool>(false);
    const std::uint64_t asked = generation;
    m_StoreController->Buy(productId, [answered, asked](bool ok, const std::string& id, const std::string& error) {
        if (*answered || asked != generation) return;
        *answered = true;
        if (ok) ProcessPurchase(id);
        else OnPurchaseFailed(id, error);
    });
}

void Purchaser::Buy20LivesClick() {
    if (ZelkoraAddOns::Addons::IsConnected()) {
        if (popups.ShowWait) popups.ShowWait("Please wait", "We are preparing...");
        BuyProductID(reborn20);
        return;
    }
    if (popups.ShowErrorAlert) {
        popups.ShowErrorAlert("Internet?", "You don't have a internet connection.", "OKAY", [] {
            if (popups.HideAlert) popups.HideAlert();
        });
    }
}

void Purchaser::Get20LivesForGameOverUI() {
    // Set before the purchase starts, because an answer that arrives within the call would
    // otherwise find no key and the view would not hear it.
    _purchaseKey = "get20Lives";
    BuyProductID(reborn20);
}

void Purchaser::OnInitialized(engine::StoreService& controller) { m_StoreController = &controller; }

void Purchaser::OnInitializeFailed(const std::string& error) {
    engine::Log::Info("Store: initialisation failed: ", error);
    TellView(false);
}

void Purchaser::ProcessPurchase(const std::string& productId) {
    if (productId != reborn20) {
        engine::Log::Info("Store: a purchase of an unknown product \"", productId.substr(0, 40), "\" is ignored.");
        return;
    }
    if (popups.HideWait) popups.HideWait();
    engine::Log::Error("reborn20 purchased.");
    Database::SetTotalLives(Database::TotalLives() + kLivesPerPurchase);
    TellView(true);
    // The total is read back instead of computed again, so the back end gets what the database
    // kept after any cap. The reload comes last, once the lives are stored and the view has been
    // told.
    PF::SetLives(Database::TotalLives());
    if (MainSceneReload) MainSceneReload();
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Info("Store: the purchase of ", productId.substr(0, 40), " failed: ", reason);
    if (popups.HideWait) popups.HideWait();
    TellView(false);
}

// Requests that are still out cannot be called back, so raising the generation makes their answers
// and pending retries do nothing when they arrive.
void Purchaser::Reset() {
    m_StoreController = nullptr;
    initializing = false;
    ++generation;
    _purchaseKey.clear();
    AfterGamePurchased = nullptr;
    popups = Popups{};
}

}  // namespace ProjectNembra
