#pragma once
// The store item of 20 lives ("reborn.20times") over engine::Services::Store(). The item
// itself is not built yet: a purchase started for the after-game view fails when the
// store's initialisation answers, and the view is told so through AfterGamePurchased.
// Main thread only.
#include <functional>
#include <string>

namespace ProjectNembra {

class Purchaser {
public:
    static inline const std::string reborn20 = "reborn.20times";
    // Empty, or "get20Lives" while a purchase started by the after-game view is pending.
    static inline std::string _purchaseKey;
    // Where the after-game view hears the result of its purchase (filled by the main scene).
    static inline std::function<void(bool success)> AfterGamePurchased;

    static bool IsInitialized() { return false; }
    // Asks the store to initialise; its answer ends in OnInitializeFailed for now.
    static void InitializePurchasing();
    static void BuyProductID(const std::string& productId);
    static void Get20LivesForGameOverUI();
    static void OnInitializeFailed(const std::string& error);

    static void Reset();
};

}  // namespace ProjectNembra
