#pragma once
// The store item of 20 lives ("reborn.20times", a consumable) over
// engine::Services::Store(). The store is connected once per run; a completed purchase
// adds 20 lives (capped by the store of lives), tells the after-game view when it started
// the purchase, sends the new total to the back end and has the main scene reload. A
// failed or cancelled purchase, or a store that failed to start, tells the view false and
// changes nothing. Each purchase is answered once: a second answer is ignored. A purchase
// asked for while the store is not ready starts its connection and asks the player to try
// again ("TRY AGAIN!"); the alert's OKAY retries 3 s later with the spinner shown, once: the
// alert of a retry that finds the store still not ready only closes. The
// pop-ups belong to the shell, above this layer: the main scene fills `popups`, and a slot
// left empty shows nothing. Main thread only.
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

    // The pop-ups a purchase shows. ShowErrorAlert(title, text, button, pressed) shows an
    // error alert and answers false when no alert dialog is registered.
    struct Popups {
        std::function<bool(const std::string& title, const std::string& text, const std::string& button,
                           std::function<void()> pressed)>
            ShowErrorAlert;
        std::function<void()> HideAlert;
        std::function<void()> ShowSpinner;
        std::function<void()> HideSpinner;
        std::function<void(const std::string& title, const std::string& text)> ShowWait;
        std::function<void()> HideWait;
    };
    static inline Popups popups;

    static constexpr float kRetrySeconds = 3.0f;

    static bool IsInitialized() { return m_StoreController != nullptr; }
    // When the main scene wakes: connects the store while the device is online.
    static void Wake();
    // Connects the store unless it is ready or a connection is under way.
    static void InitializePurchasing();
    static void BuyProductID(const std::string& productId);
    // A 20-lives button of a scene: the wait pop-up and the purchase while online, the
    // "Internet?" alert while offline. The after-game view is not told.
    static void Buy20LivesClick();
    // The after-game view's button: the purchase, whose result the view hears.
    static void Get20LivesForGameOverUI();

    // The store's answers.
    static void OnInitialized(engine::StoreService& controller);
    static void OnInitializeFailed(const std::string& error);
    static void ProcessPurchase(const std::string& productId);
    static void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    static void Reset();

private:
    static void Buy(const std::string& productId, bool mayRetry);
};

}  // namespace ProjectNembra
