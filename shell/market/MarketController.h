#pragma once
// The style market: the main-menu panel in which the player browses the style catalogue
// and chooses the look of the centre and the satellites. A horizontal list of style titles
// (one per catalogue entry, in catalogue order) sits over a grid of the shown style's
// variants, three to a row, with the style panel's select button (SkinEarnings) below.
// Touching a title shows that style's grid; touching a variant marks it and hands its
// index to the panel; only the panel's select button stores a choice. Every style and
// every variant can be selected.
//
// Both lists are built a second after the market starts and again at each Show (the
// active style's title and grid, its stored variant marked); a title touch builds the grid
// of that style. Show hides the menu's content (toHide), raises the glow and logs the
// screen view "Market View"; Hide brings the menu back and lowers the glow. The panel is
// painted from colorPalette (UpdateColors), which the menu's colour component fills;
// without one it builds with the active palette or the built-in one.
//
// A style with no sprites, or a palette with no satellite colours, still fills its grid:
// the items show no sprite or are tinted white, with one error line per build. The random
// sprites and colours of the variants come from the market's own sequence (ViewPicks), so
// building the lists leaves the level's random draws as they were. The delayed
// builds do nothing once the market is gone. The main-scene controller sits above the
// shell, so the scene hands in the glow switch (shining, GameManager.Shining). Main
// thread only.
#include <functional>
#include <memory>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/styles/SceneStyleOrganizer.h"

namespace engine {
class Object;
class Scene;
class UIGradient;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class SkinEarnings;
namespace TitleList {
class TitleController;
}
namespace BodyList {
class BodyController;
}

class MarketController : public engine::Component {
public:
    static constexpr const char* kTitle = "MARKET";
    static constexpr const char* kScreen = "Market View";
    static constexpr const char* kSkinSuffix = " Skin";
    static constexpr const char* kChooseOne = "You can select one of them as yours.";
    static constexpr float kBuildDelay = 1.0f;
    static constexpr float kShadowDelay = 0.2f;
    // The backdrop's two colours are summed and divided by this (not 2) for the shadow colour;
    // a channel that would pass 1 (light palettes) stays at 1.
    static constexpr float kHalfDivisor = 1.9107136f;
    // A tinted-sprite style shows this many variants per satellite colour of the palette.
    static constexpr int kVariantsPerColor = 3;

    static inline engine::Handle<MarketController> Instance;

    engine::Handle<engine::UIImage> mainBackground;
    engine::Handle<engine::UIImage> closeBtn;
    engine::Handle<engine::UIText> bigTitle;
    engine::Handle<engine::UIImage> backgroundFront, backgroundBack;
    engine::Handle<engine::UIImage> titleListBackground, titleListScrollBackground;
    engine::Handle<engine::UIGradient> titleShadowTop, titleShadowBottom;
    engine::Handle<engine::UIText> bodyTitleText, bodyDescText;
    engine::Handle<engine::UIImage> bodyListScrollBackground;
    engine::Handle<engine::UIGradient> bodyShadowTop, bodyShadowBottom;
    engine::Handle<SkinEarnings> skinEarnings;
    ::ProjectNembra::SceneStyleOrganizer sceneStyleOrganizer;
    engine::Handle<TitleList::TitleController> titleController;
    engine::Handle<BodyList::BodyController> bodyController;
    std::shared_ptr<const ColorPalette> colorPalette;
    engine::Handle<engine::Object> main;
    engine::Handle<engine::Object> toHide;
    bool isHidden = true;
    engine::Color halfColor;
    // GameManager.Shining(block); empty without a game manager.
    std::function<void(bool)> shining;

    void Show();
    void Hide();
    void Refresh();
    void SetupTitleList(bool isHidden);
    void SetupBodyList(int sceneId, bool isHidden);
    void UpdateColors();

    // The panel built in code on its own canvas, closed, over the main menu's content.
    static MarketController* Build(engine::Object* toHide, ::ProjectNembra::SceneStyleOrganizer catalogue,
                                   std::shared_ptr<const ColorPalette> palette = nullptr,
                                   engine::Scene* scene = nullptr);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const ColorPalette& Palette() const;
};

}  // namespace ProjectNembra
