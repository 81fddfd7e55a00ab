#pragma once
// Paints a level from the active palette and style: the look values of every satellite,
// the centre, the target zone, the obstacle shades, the background layers, the fairy's
// body and line, the HUD texts, the dot particles and the camera's bloom. The look
// components apply the values themselves and keep every part invisible until the player's
// choreography fades them in. The painter makes the random choices that give each attempt
// its own look (satellite colours, letters or sprites, the centre's colour pair) and raises
// Gaming.StyleSetted when it has finished, on which other components recolour themselves.
//
// The main-scene controller calls Reload after every level load and whenever the palette
// or style changes. A painter whose LevelId is 0 paints itself, with the palette and style
// set on it in the scene and the fixed indices below, once its scene has woken (at its
// start, so that every look component of the scene has found its parts).
//
// Unique picks: each satellite takes a colour (letter, sprite) that no satellite before it
// took in this painting. When a list holds fewer free entries than there are satellites,
// the painting logs it once per list and the remaining satellites take repeats.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/palettes/CenterColor.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyle.h"
#include "themes/styles/SpriteDescription.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class PostEffects;
class SpriteRenderer;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class CenterStyle;
class OrbitStyle;
class SetColors;

class LevelDesigner : public engine::Component {
public:
    // Sorting order of the first satellite's letter; the next ones count up from it.
    static constexpr int kFirstSpriteOrder = 5;
    // HUD texts with this tag keep UIColor on light palettes.
    static constexpr const char* kLevelNameTag = "LevelName";
    // Letter of the other satellites in a painter with LevelId 0.
    static constexpr const char* kFixedLetter = "A";
    // At most this many death-particle colours for sprite styles.
    static constexpr int kMaxSpriteColorKeys = 8;

    // 0: the painter paints itself with the fixed indices below; any other value: a level,
    // painted on Reload with random choices.
    int LevelId = 1;
    // The centre colour pair, the own satellite's colour and the other satellites' colour
    // (or sprite) used when LevelId is 0.
    int centerIndex = 1;
    int myIndex = 1;
    int friendIndex = 1;
    // HUD texts coloured from the palette.
    std::vector<engine::Handle<engine::UIText>> uiTexts;
    // Dot particles coloured from the palette.
    std::vector<engine::Handle<engine::ParticleSystem>> dotParticles;
    engine::Handle<engine::ParticleSystem> fairyParticles;
    // The fairy's line; its material's "_ColorFrom" and "_ColorTo" are written.
    engine::Handle<engine::LineRenderer> fairyLineRenderer;
    engine::Handle<engine::SpriteRenderer> cameraFadeSprite;
    // The background layers: front at contrast High, middle Low, back Mid.
    engine::Handle<SetColors> backgroundObjsFrontColor;
    engine::Handle<SetColors> backgroundObjsBackColor;
    engine::Handle<SetColors> backgroundObjsMiddleColor;
    // The fairy's body and its glow.
    engine::Handle<engine::SpriteRenderer> fairyCenter;
    engine::Handle<engine::SpriteRenderer> fairyBloom;
    // The camera image effect that takes the palette's bloom. Left empty, the effect on the
    // main camera's object is used when there is one.
    engine::Handle<engine::PostEffects> cameraEffect;
    std::shared_ptr<const SceneStyle> ActiveSceneStyle;
    std::shared_ptr<const ColorPalette> ActivePalette;
    // The satellites' looks, found anew at each painting in the loaded scenes' order.
    std::vector<engine::Handle<OrbitStyle>> Orbits;
    // The centre's look, found at each painting.
    engine::Handle<CenterStyle> Center;
    // Takes the centre's colour in a level.
    engine::Handle<engine::UIImage> PlayerIndicator;

    // ActiveSceneStyle := sceneStyle, ActivePalette := colorPalette, then UpdateColors.
    void Reload(std::shared_ptr<const ColorPalette> colorPalette, std::shared_ptr<const SceneStyle> sceneStyle);
    // The whole painting, then Gaming.StyleSetted. Without a palette or a style the built-in
    // fallback stands in, and an error line says so.
    void UpdateColors();

    // The centre colour pair chosen by the last painting.
    const CenterColor& ChosenCenterColor() const { return ActiveCenterColor; }

protected:
    void Awake() override;
    void Start() override;

private:
    // Warnings already given in this painting, so a short list is reported once.
    struct ShortLists {
        bool colors = false;
        bool texts = false;
        bool sprites = false;
    };

    void SetupColors();
    void PaintBackground(const ColorPalette& palette);
    void PaintCamera(const ColorPalette& palette);
    void PaintSatellites(const ColorPalette& palette, const SceneStyle& style);
    void PaintLetterSatellites(const ColorPalette& palette, const SceneStyle& style);
    void PaintArtworkSatellites(const ColorPalette& palette, const SceneStyle& style);
    void PaintTintedSatellites(const ColorPalette& palette, const SceneStyle& style);
    void ApplyDecoration(OrbitStyle& orbit, const ColorPalette& palette, const SceneStyle& style);
    void PaintCenter(const ColorPalette& palette, const SceneStyle& style);
    void PaintTargetZone(const ColorPalette& palette);
    void PaintObstacles(const ColorPalette& palette);
    // The bombs' four colours and the lava's and black holes' parts.
    void PaintHazards(const ColorPalette& palette);

    // A colour of circleColors that no satellite took yet in this painting.
    engine::Color PickCircleColor(const ColorPalette& palette);
    // The player's variant index on the style, or -1 when the player has none (a negative
    // stored index, or one outside a list of `count` entries, which is logged).
    int PlayerVariant(int count, const char* what) const;

    std::vector<engine::Color> usedCircleColors;
    std::vector<std::string> usedText;
    std::vector<SpriteDescription> usedSprite;
    CenterColor ActiveCenterColor;
    ShortLists shortLists_;
};

}  // namespace ProjectNembra
