#pragma once
// The store item of 20 lives ("reborn.20times"). This build has no in-app store: the store
// never becomes ready, so a purchase started for the after-game view fails at once and the
// view is told so through AfterGamePurchased. Main thread only.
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
    // No store: its initialisation fails at once (OnInitializeFailed).
    static void InitializePurchasing();
    static void BuyProductID(const std::string& productId);
    static void Get20LivesForGameOverUI();
    static void OnInitializeFailed(const std::string& error);

    static void Reset();
};

}  // namespace ProjectNembra
