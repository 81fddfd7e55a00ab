/*
 * Runs the splash as a chain of timed steps that a gift pop-up can hold back at the end.
 * StartRoutine starts the first fill and, a second later, LoadMainMenu, whose second fill ends in
 * CheckUpdatesAndLoad. If a pop-up is open at that moment, popUpWillLoad hands the load over to
 * the pop-up's button. Tweens, push messages and the dialog can call back after the component is
 * gone, so their callbacks test a LifeWatch first.
 */
#include "shell/launch/SplashScene.h"

#include "core/device/Addons.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "services/analytics/Analytics.h"
#include "services/backend/GiftedLives.h"
#include "services/backend/PF.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

namespace {
// What the player is told when the cap of 100 cut a gift.
std::string CutNote(std::int32_t added) {
    if (added <= 0) return "\n\u2022 You already have 100 lives, so none were added.";
    return "\n\u2022 " + std::to_string(added) + (added == 1 ? " life was" : " lives were") +
           " added: lives stop at 100.";
}
}  // namespace

void SplashScene::SetFill(float v) {
    if (auto* bar = proceduralImage.Get()) bar->SetFillAmount(v);
}

void SplashScene::StartRoutine() {
    Analytics::LogScreenView("Login Scene", "Login Screen");
    // Returns before filling_ is set, so the call made after the consent can still start the fill.
    if (!Database::Distribution::IsCompleted()) return;
    if (filling_) return;  // a second run after the consent changes nothing
    filling_ = true;

    engine::LifeWatch watch = Watch();
    x1 = engine::Tween::Float(0, 0.3f, 0.5f, [this, watch](float v) {
             if (!watch.expired()) SetFill(v);
         }).SetEase(engine::Ease::InCirc);

    if (ZelkoraAddOns::Addons::IsConnected() && PF::IsOnline && PF::FirebaseInitialized) {
        listenerId_ = engine::Services::Push().AddListener([this, watch](const engine::PushData& data) {
            if (!watch.expired()) OnMessageReceived(data);
        });
        listenerActive = true;
    }
    if (PF::PendingGiftNotice) {
        // Copied out first, because the reset destroys the stored notice. Clearing it keeps a
        // later splash from showing the same gift again.
        const PF::GiftNotice notice = *PF::PendingGiftNotice;
        PF::PendingGiftNotice.reset();
        ShowGift("Gifted " + std::to_string(notice.offered) + " Lives!", kGiftDescription + CutNote(notice.added));
    }
    engine::Tween::DelayedCall(1.0f, [this, watch] {
        if (!watch.expired()) LoadMainMenu();
    });
}

void SplashScene::LoadMainMenu() {
    // The first fill lasts 0.5 s and this runs after 1 s, so it has normally ended. If not, it
    // jumps to its end value and stops, so that two tweens don't write the bar at once.
    if (x1.IsActive()) {
        x1.Complete();
        x1.Kill();
    }
    engine::LifeWatch watch = Watch();
    engine::Tween::Float(0.3f, 1.0f, 3.0f,
                         [this, watch](float v) {
                             if (!watch.expired()) SetFill(v);
                         })
        .SetEase(engine::Ease::InSine)
        .OnComplete([this, watch] {
            if (watch.expired()) return;
            if (!popUpActive) CheckUpdatesAndLoad();
            else popUpWillLoad = true;
        });
}

void SplashScene::CheckUpdatesAndLoad() {
    // The end of the fill and a pop-up's button can both arrive here. popUpWillLoad stays set, so
    // a gift closed while the menu is loading would otherwise request it twice.
    if (menuRequested_) return;
    menuRequested_ = true;
    engine::SceneManager::LoadSceneAsync(kMainMenu, engine::LoadSceneMode::Single);
}

void SplashScene::ShowGift(const std::string& title, const std::string& desc) {
    AlertDialog* alert = Interface::Alert.Get();
    if (!alert) {
        engine::Log::Error("Splash: no alert dialog to show the gift");
        return;
    }
    popUpActive = true;
    engine::LifeWatch watch = Watch();
    alert->Show(AlertType::Notification, title, desc, "OKAY", [this, watch] {
        // Hidden before the watch is tested, so the dialog closes even when the splash is already
        // gone.
        if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
        if (watch.expired()) return;
        popUpActive = false;
        if (popUpWillLoad) CheckUpdatesAndLoad();
    });
}

void SplashScene::OnMessageReceived(const engine::PushData& data) {
    if (data.empty()) return;
    for (const auto& [key, value] : data) {
        if (key != "giveLives") continue;
        const auto n = GiftedLives::Parse(value, "Push message");
        if (!n) continue;
        const std::int32_t added = GiftedLives::Add(*n);
        // Read before the flag is raised: a gift that arrives under an open pop-up adds its lives
        // but opens no second dialog.
        const bool wasOpen = popUpActive;
        popUpActive = true;
        std::string desc = kGiftDescription;
        if (added < *n) desc += CutNote(added);
        if (!wasOpen) ShowGift("Gifted " + value + " Lives!", desc);
    }
}

void SplashScene::OnDestroy() {
    // listenerId_ means something only while listenerActive is set, since offline starts register
    // no listener.
    if (listenerActive) engine::Services::Push().RemoveListener(listenerId_);
    listenerActive = false;
}

}  // namespace ProjectNembra
