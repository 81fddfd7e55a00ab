#pragma once
// The main menu's level list panel: a horizontal list of stage titles on top and the
// levels of the selected stage below it, each marked completed or not. Show hides the
// menu's content, dims the glow (shining), shows the spinner and builds both lists a
// second later from the player's furthest level (Database::MaxLevel); closing within that
// second cancels the build. Hide brings the menu back and clears the cells of both lists.
// Only the first two stages open; later ones answer with an alert that offers a mail to
// the makers (the contact address is the setting "contactMail"). Touching a level starts
// nothing. A stage with fewer than ten level names from its start shows the ones there
// are. The panel is painted from colorPalette (SetupColors), which the menu's colour
// component fills; without one it paints with the active palette or the built-in one.
//
// The main menu sits above the shell, so the scene hands in the glow switch (shining,
// GameManager.Shining) and the levels (the level list's records). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Level.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Object;
class Scene;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
namespace LevelLists::TitleList {
class TitleController;
}
namespace LevelLists::BodyList {
class BodyController;
}

class LevelListController : public engine::Component {
public:
    static constexpr float kBuildDelay = 1.0f;
    static constexpr int kLevelsPerStage = 10;
    static constexpr const char* kTitle = "LEVELS";
    static constexpr const char* kDefaultContact = "makers@nembra.example";

    engine::Handle<engine::Object> _main;
    engine::Handle<engine::Object> root;
    engine::Handle<engine::UIImage> background, scrollBg, scrollBgBody, closeX;
    engine::Handle<engine::UIImage> closeBtnBg;
    engine::Handle<engine::UIImage> timeLine;
    engine::Handle<engine::UIText> title;
    std::shared_ptr<const ColorPalette> colorPalette;
    std::vector<Level> levels;
    std::vector<std::string> StageNames;
    std::vector<std::string> LevelNames;
    engine::Handle<LevelLists::TitleList::TitleController> titleController;
    engine::Handle<LevelLists::BodyList::BodyController> bodyController;
    std::function<void(bool)> shining;

    void Show();
    void Hide();
    // Fills the level list with stage index (from 1).
    void SetupBodyList(int index);
    void SetupColors();

    bool IsOpen() const;
    // Between Show and the build.
    bool IsBuilding() const { return buildPending_; }

    // The stage of a level number: 1 to 10 stage 1, 11 to 20 stage 2, ...
    static int StageOf(int level);
    static std::string ContactAddress();
    // The stage titles the panel is built with.
    static std::vector<std::string> DefaultStageNames();

    // The panel built in code on its own canvas, closed, over the main menu's content main.
    static LevelListController* Build(engine::Object* main, std::vector<Level> levels,
                                      std::shared_ptr<const ColorPalette> palette = nullptr,
                                      engine::Scene* scene = nullptr);

protected:
    void Start() override;
    void OnDisable() override;

private:
    const ColorPalette& Palette() const;
    void BuildLists();

    engine::TweenRef buildCall_;
    bool buildPending_ = false;
};

}  // namespace ProjectNembra
