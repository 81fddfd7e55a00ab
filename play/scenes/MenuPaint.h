#pragma once
// Names the elements of the main menu that MainSceneBuilder builds for the menu's one
// painter, MainMenuStyle: each built element goes into the field of its role (the Play
// button's plate and label, the settings rows, the pop-ups' parts, ...), and every other
// graphic of the menu and of the settings panel whose colour is one of the palette's roles
// (ink, either backdrop colour, error) is added as an extra with the alpha it was built
// with. The main scene's controller then repaints through MainMenuStyle::UpdateColors.
#include <array>

#include "shell/widgets/UIBuilder.h"

namespace engine {
class Object;
class PostEffects;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class AlertDialog;
class ColorPalette;
class LevelListController;
class LoadingIndicator;
class LoadingWithText;
class MainMenuController;
class MainMenuStyle;
class MarketController;

class MenuPaint {
public:
    struct Elements {
        engine::PostEffects* cameraEffect = nullptr;
        MainMenuController* controller = nullptr;
        LevelListController* levelList = nullptr;
        MarketController* market = nullptr;
        engine::UIText* levelText = nullptr;
        UIBuilder::ButtonParts play, levels, marketButton, settings, share;
        // Level, best and lives: the captions' objects are "<CAPTION>Caption".
        std::array<engine::UIText*, 3> figures{};
        engine::UIImage* giftFill = nullptr;
        engine::UIText* giftText = nullptr;
        // The logo over the menu (the after-game view's top block shows it).
        engine::Object* logo = nullptr;
        engine::Object* menuCanvas = nullptr;
        engine::Object* settingsCanvas = nullptr;
        std::array<engine::UIImage*, 3> rowIcons{};
        std::array<engine::UIText*, 3> rowLabels{};
        std::array<engine::UIImage*, 3> rowPlates{};
        UIBuilder::ButtonParts discard, save;
        AlertDialog* alert = nullptr;
        LoadingIndicator* spinner = nullptr;
        LoadingWithText* wait = nullptr;
    };

    // Adds a MainMenuStyle to menu with the elements' roles filled; builtWith is the palette
    // the elements were built with (it tells the extras' roles apart).
    static MainMenuStyle* Attach(engine::Object& menu, const Elements& elements, const ColorPalette& builtWith);
};

}  // namespace ProjectNembra
