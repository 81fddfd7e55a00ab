#pragma once
// The controller of "SplashScene". It waits until the age and consent screen is completed,
// fills its bar (to 0.3 in 0.5 s, InCirc; after 1 s on to 1 in 3 s, InSine), turns pushed
// "giveLives" messages into lives with a gift pop-up, and loads "MainMenu" once the bar is
// full and no gift pop-up is open. Lives gifted at login that the cap cut are told here
// too. The menu is loaded once. Main thread only.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/services/PushService.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class UIImage;
}

namespace ProjectNembra {

class SplashScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "SplashScene";
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kGiftDescription = "\u2022 The Lives will be needed in new adventures.";

    engine::Handle<engine::UIImage> proceduralImage;
    engine::TweenRef x1;
    bool popUpActive = false;
    bool popUpWillLoad = false;
    bool listenerActive = false;

    // Runs when the component starts, and again from the consent screen's continue.
    void StartRoutine();
    void OnMessageReceived(const engine::PushData& data);

    bool MenuRequested() const { return menuRequested_; }

protected:
    void Start() override { StartRoutine(); }
    void OnDestroy() override;

private:
    void LoadMainMenu();
    void CheckUpdatesAndLoad();
    void ShowGift(const std::string& title, const std::string& desc);
    void SetFill(float v);

    bool filling_ = false;
    bool menuRequested_ = false;
    int listenerId_ = 0;
};

}  // namespace ProjectNembra
