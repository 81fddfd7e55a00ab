#pragma once
// The style panel beside the style market's grid: a select button that reads SELECT when
// the style and variant on show can be chosen and SELECTED (not pressable) when they are
// the stored choice. The market gives it the style on show at each grid build (the stored
// variant when that style is the active one, none otherwise); a touched grid item gives
// it the variant. SELECT stores the style (Database::ActiveSceneStyleID) and the variant
// (Database::PlayerIndexOnActiveStyle), logs the choice and has the main-scene controller
// repaint the level with it. Without a variant on a letter or artwork style it asks for
// one ("Character?") and shakes the grid (the tweens with id kShakeId); a tinted-sprite
// style has no variants and takes variant 0.
//
// Styles whose earn rule is a high score, a number of attempts or styles played, and whose
// satellites are tinted sprites, are SELECTED whichever variant is on show once they are
// active. An earn rule outside the known values leaves the button as it is.
//
// The first avatar choice's panel (IsForFirstOpen) stores without the main-scene
// controller and raises forFirstSelect 0.5 s later.
//
// The main-scene controller sits above the shell, so the scene hands in what the panel
// calls on it (gameManager); with present empty or false there is none, and SELECT on the
// market's panel does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "themes/styles/EarnType.h"
#include "themes/styles/OrbitType.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class SkinEarnings : public engine::Component {
public:
    static constexpr const char* kSelect = "SELECT";
    static constexpr const char* kSelected = "SELECTED";
    static constexpr const char* kShakeId = "ShakeForPlayerIndex";
    static constexpr const char* kCharacterTitle = "Character?";
    static constexpr const char* kCharacterText = "You should select your character.";
    static constexpr const char* kOkay = "OKAY";
    static constexpr float kShakeDelay = 0.5f;
    static constexpr float kFirstSelectDelay = 0.5f;

    // What the panel calls on the main-scene controller (GameManager).
    struct MainScene {
        // GameManager.Instance is there.
        std::function<bool()> present;
        // GameManager.Get(id).type: the kind of the catalogue entry of a style id.
        std::function<OrbitType(int id)> styleType;
        // GameManager.LogSkin, GameManager.GenerateScene, GameManager.Shining.
        std::function<void()> logSkin;
        std::function<void(bool, bool, bool, bool, bool)> generateScene;
        std::function<void(bool)> shining;
    };

    engine::Handle<engine::UIButton> selectButton;
    engine::Handle<engine::UIImage> selectBtnFront, selectBtnBack;
    engine::Handle<engine::UIText> selectBtnText;
    engine::Color bgColorSelectBtn = engine::Color::White();
    engine::Color colorUI = engine::Color::Black();
    std::int32_t _id = -1;
    EarnType _x = EarnType::DEFAULT;
    OrbitType _type = OrbitType::ColorTextSprite;
    std::int32_t _val = 0;
    std::int32_t _playerIndex = 0;
    bool IsForFirstOpen = false;
    engine::Event<> forFirstSelect;
    MainScene gameManager;

    void SetupInfo(int id, OrbitType type, int playerIndex, EarnType x, int val);
    // playerIndex >= 0 replaces the variant in question; a negative one keeps it.
    void SetupInfo(int playerIndex);
    void SelectButtonClick();

    // The label on show and whether the button can be pressed.
    std::string Label() const;
    bool Pressable() const;

    // The panel's select button built in code under parent, at a position.
    static SkinEarnings* Build(engine::Object& parent, engine::Vec2 position, engine::Vec2 size);

private:
    void LabelRule();
    void SelectButton(const std::string& t, bool inter);
};

}  // namespace ProjectNembra
