#pragma once
// The store item of 20 lives ("reborn.20times", a consumable) over
// engine::Services::Store(). The store is connected once per run; a completed purchase
// adds 20 lives (capped by the store of lives), tells the after-game view when it started
// the purchase, sends the new total to the back end and has the main scene reload. A
// failed or cancelled purchase, or a store that failed to start, tells the view false and
// changes nothing. Each purchase is answered once: a second answer is ignored. Main
// thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/StoreService.h"

namespace ProjectNembra {

class Purchaser {
public:
    // Set when the store reports it is ready.
    static inline engine::StoreService* m_StoreController = nullptr;
    static inline const std::string reborn20 = "reborn.20times";
    // Empty, or "get20Lives" while a purchase started by the after-game view is pending.
    static inline std::string _purchaseKey;
    // Where the after-game view hears the result of its purchase (filled by the main scene).
    static inline std::function<void(bool success)> AfterGamePurchased;
    // The main-scene controller's reload after a purchase, while one exists (filled where
    // the game's scenes are registered; Reset keeps it).
    static inline std::function<void()> MainSceneReload;

    static bool IsInitialized() { return m_StoreController != nullptr; }
    // Connects the store unless it is ready or a connection is under way. A purchase asked
    // for meanwhile goes on once the store is ready.
    static void InitializePurchasing();
    static void BuyProductID(const std::string& productId);
    static void Get20LivesForGameOverUI();

    // The store's answers.
    static void OnInitialized(engine::StoreService& controller);
    static void OnInitializeFailed(const std::string& error);
    static void ProcessPurchase(const std::string& productId);
    static void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    static void Reset();
};

}  // namespace ProjectNembra
