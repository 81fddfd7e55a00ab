#pragma once
// Builds the main scene "MainMenu": the main camera (Camera tagged "MainCamera",
// CameraBrain, PostEffects, the "Background" gradient and the fade sprite that travel with
// it), the GameManager with its fade object, the menu canvas with the level title and the
// Play button, the pull dots, the score bar, the after-game view and the pop-ups.
//
// The GameManager starts the rest: it loads the level scene and the sound scene, so their
// builders must be registered first (GameScenes::Register does all of them).
//
// Layout:
//     "Main Camera"            Camera, CameraBrain, PostEffects
//       "Background"           SpriteRenderer (gradient material), MenuBackground
//       "Fade"                 SpriteRenderer; the fade view, off until an intro shows it
//     "GameManager"            GameManager
//     "MainMenu"               MainMenuController; holder of the menu canvas
//       "MainMenuCanvas"       UICanvas, Socials
//         "LevelText"          UIText (the level's title, under the logo)
//         "PlayButton"         UIButton -> GameManager::PlayButtonClicked(false), a solid plate
//         "LevelsButton"       UIButton -> LevelListController::Show
//         "MarketButton"       UIButton -> MarketController::Show
//         "GiftBar"            the gift bar (hidden while there are no gift candidates)
//         "SettingsButton"     UIButton -> MainMenuController::ShowSettings
//         "ShareButton"        UIButton -> MainMenuController::ShareButtonClick
//         "<Network>Link"      the four social links along the bottom
//     "Settings"               the settings panel's canvas (over the views): sound, vibration
//                              and colour rows, DISCARD and SAVE
//     "Gift"                   the gift view's canvas over the menu, hidden (GiftViewBuilder)
//     "OrbitDots"              OrbitDots, OrbitDotsRow
//       "OrbitDotsCanvas"      the row (shown while an attempt is live): "PlayerIndicator",
//                              "Dot 0" .. "Dot 4"
//     every UIButton and IButton also carries a ButtonClickSound
//     the shell's views        score bar, after-game view, alert, spinner, wait pop-up
//     "LevelList"              LevelListController: the stages and their levels, closed
//     "Market"                 MarketController: the style titles, the shown style's
//                              variants and the select button (SkinEarnings), closed
//   "MainMenu" also holds the MainMenuStyle that repaints all of the above from each palette
//   (PlayHooks::SetMainMenuColors).
#include <string>

#include "engine/platform/Math.h"

namespace engine {
class Camera;
class Object;
class Scene;
class SpriteRenderer;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class AfterGameUI;
class GameManager;
class LevelListController;
class MainMenuController;
class MarketController;
class OrbitDots;
class MainMenuStyle;
class ScoreSlider;

class MainSceneBuilder {
public:
    static constexpr const char* kSceneName = "MainMenu";
    static constexpr const char* kPlayLabel = "PLAY";
    static constexpr const char* kLevelsLabel = "LEVELS";
    static constexpr const char* kMarketLabel = "MARKET";
    // The level list's and the market's buttons side by side just above the Play button,
    // clear of the centre and its satellites waiting low on the screen.
    static constexpr engine::Vec2 kLevelsButtonAt{-145, -120};
    static constexpr engine::Vec2 kMarketButtonAt{145, -120};
    static constexpr engine::Vec2 kLevelsButtonSize{270, 110};
    // The palette catalogue and the style catalogue the game manager chooses from.
    static constexpr const char* kPaletteCatalogue = "catalogues/palettes.json";
    static constexpr const char* kStyleCatalogue = "catalogues/styles.json";
    // Half the visible height of the main camera (the levels' lens).
    static constexpr float kLens = 20;
    // Sorting orders of the backdrop (behind everything) and the fade (above the world).
    static constexpr int kBackgroundOrder = -100;
    static constexpr int kFadeOrder = 100;
    // Dots in the pull-dot row: one for each satellite a level may have.
    static constexpr int kDotCount = 5;

    struct Parts {
        engine::Camera* camera = nullptr;
        engine::SpriteRenderer* background = nullptr;
        engine::SpriteRenderer* fade = nullptr;
        GameManager* gameManager = nullptr;
        engine::Object* mainMenuCanvas = nullptr;
        engine::Object* playButton = nullptr;
        engine::UIText* levelText = nullptr;
        ScoreSlider* scoreBar = nullptr;
        AfterGameUI* afterGame = nullptr;
        MainMenuController* menu = nullptr;
        OrbitDots* orbitDots = nullptr;
        LevelListController* levelList = nullptr;
        MarketController* market = nullptr;
        MainMenuStyle* menuStyle = nullptr;
    };

    static Parts Build(engine::Scene& scene);
    // Registers the builder of "MainMenu".
    static void Register();
};

}  // namespace ProjectNembra
