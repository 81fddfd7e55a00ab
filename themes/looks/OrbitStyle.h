#pragma once
// The look of one orbit: the satellite's main sprite, its bloom, shadow, decoration,
// letter, path line, warning arrow and fast-mode trail. The level painter writes the look
// values and calls UpdateColors, which puts them on the parts and leaves every part
// invisible; the player's choreography then shows the orbit with FadeInOrbit and its path
// line with FadeInLine. Other code reads primaryColor (the satellite's colour) and IsMine.
//
// Layout (made by BuildParts for scenes built in code):
//     orbit object                 this component
//       "Orbitor"                  the satellite (its Selectable and satellite component)
//         "Main"                   sprite renderer
//         "Bloom"                  sprite renderer + SelectableSpriteRendererColor
//         "Shadow"                 sprite renderer
//         "AdditionalSprite"       sprite renderer (the decoration)
//         "Text"                   WorldText + SortingGroup (the letter)
//         "Line"                   line renderer + SelectableLineRendererColor
//         "FastEffect"             particle system (the trail)
//         "Arrow" > "ArrowIcon"    sprite renderer (the short-range warning's icon)
// The satellite is the direct child "Orbitor", or else the object of the first Selectable
// on the orbit object or below it. "Line" and "Text" may also sit directly on the orbit
// object; "Arrow" may sit anywhere below it. Parts set before the component wakes are kept.
//
// Parts are held by handles: a part destroyed on its own (a satellite lost to a hazard)
// tests absent and is skipped.
//
// Sprites are descriptions (as the styles carry them), made into sprites by SpriteFactory.
// The satellite's shake animation and the editor's path drawing are the satellite's own
// business and are not touched here.
#include <string>

#include "core/registry/OrbitLook.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/styles/SpriteDescription.h"

namespace engine {
class Object;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class SelectableLineRendererColor;
class SelectableSpriteRendererColor;
class WorldText;

class OrbitStyle : public OrbitLook {
public:
    static constexpr const char* kSatelliteName = "Orbitor";
    static constexpr const char* kMainName = "Main";
    static constexpr const char* kBloomName = "Bloom";
    static constexpr const char* kShadowName = "Shadow";
    static constexpr const char* kAdditionalName = "AdditionalSprite";
    static constexpr const char* kTextName = "Text";
    static constexpr const char* kLineName = "Line";
    static constexpr const char* kFastEffectName = "FastEffect";
    static constexpr const char* kArrowName = "Arrow";
    static constexpr const char* kArrowIconName = "ArrowIcon";
    // The letter's scramble while it resolves.
    static constexpr const char* kScrambleChars = "ABCDEFGHIK";

    // Sorting order of the letter's sorting group.
    int spriteOrder = 0;
    // Local position of the main sprite; forced to zero unless IsOffsetPosition.
    engine::Vec2 offsetPosition;
    // Bloom alpha (0: no bloom), shadow alpha (0: no shadow), path-line alpha when not selected.
    float bloomAlphaCutout = 0;
    float shadowAlpha = 0;
    float lineAlphaCutout = 0;
    // The shadow's colour; its alpha becomes shadowAlpha.
    engine::Color shadowColor = engine::Color::White();
    bool IsBloomDifferent = false;
    engine::Color customBloomColor = engine::Color::Clear();
    // The main sprite is tinted with primaryColor; otherwise it is white.
    bool IsColor = false;
    bool IsText = false;
    // The letter gets an underlay and an outline.
    bool IsTextEffects = false;
    bool IsOffsetPosition = false;
    // The decoration is shown when the orbit fades in.
    bool HasAnyAdditionalSprites = false;
    // The decoration is drawn in front of the main sprite (order 4) or behind it (order 2).
    bool IsAdditionalFront = true;
    std::string TextVal;
    SpriteDescription mainSprite;
    SpriteDescription bloomSprite;
    // None means no shadow.
    SpriteDescription shadowSprite;

    engine::Handle<engine::SpriteRenderer> Main;
    engine::Handle<engine::SpriteRenderer> AdditionalSprite;
    engine::Handle<engine::SpriteRenderer> ArrowSprite;
    engine::Handle<SelectableSpriteRendererColor> Bloom;
    engine::Handle<engine::SpriteRenderer> Shadow;
    engine::Handle<SelectableLineRendererColor> Line;
    engine::Handle<WorldText> Text;
    engine::Handle<engine::ParticleSystem> FastEffect;
    engine::Handle<engine::SortingGroup> textSortingScript;

    // Fills the part fields that are still empty; runs when the component wakes.
    void FindParts();
    // Applies the look values to the parts, every part left invisible.
    void UpdateColors();
    // Shows the orbit: sprites over 2 s and the letter over 1 s; with waitForText the
    // letter first and the sprites 2 s later, the letter keeping the text it holds.
    void FadeInOrbit(bool waitForText) override;
    // 0.25 s from now, the path line's alpha from 0 to lineAlphaCutout over 0.5 s.
    void FadeInLine() override;

    // Derived by UpdateColors.
    engine::Color MainColor() const { return mainColor; }
    engine::Color BloomDefaultColor() const { return bloomDefaultColor; }
    engine::Color BloomSelectedColor() const { return bloomSelectedColor; }
    engine::Color LineDefaultColor() const { return lineDefaultColor; }
    engine::Color LineSelectedColor() const { return lineSelectedColor; }
    // The satellite object, once found.
    engine::Object* Satellite() const { return _orbitor.Get(); }

    // Adds to `orbit` the parts of the layout above that it lacks (the satellite with a
    // Selectable when there is none, plain procedural sprites, a two-point path line),
    // then the component when missing, and returns it.
    static OrbitStyle* BuildParts(engine::Object& orbit);

protected:
    void Awake() override;

private:
    void ShowSprites();

    engine::Color mainColor = engine::Color::White();
    engine::Color bloomDefaultColor = engine::Color::White();
    engine::Color bloomSelectedColor = engine::Color::White();
    engine::Color lineDefaultColor = engine::Color::White();
    engine::Color lineSelectedColor = engine::Color::White();
    engine::Handle<engine::Object> _orbitor;
};

}  // namespace ProjectNembra
