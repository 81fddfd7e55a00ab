/*
 * Paints the loaded scenes with one palette and one style. Reload stores the pair and calls
 * UpdateColors, which fills gaps with built-in ones, looks up the satellites and the centre anew,
 * runs SetupColors and then raises Gaming::StyleSetted. SetupColors clears the lists of used
 * colours, texts and sprites before the satellite painters draw from them, and each painter adds
 * what it has handed out so that the next satellite differs. A painter with LevelId 0 starts by
 * itself and uses fixed indexes in several places where the others draw at random.
 */
#include "play/flow/LevelDesigner.h"

#include <algorithm>

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Gradient.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "engine/video/SpriteRenderer.h"
#include "play/hazards/BombController.h"
#include "play/hazards/HazardColors.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/ObstacleStyle.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/SetColors.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/looks/TargetZoneStyle.h"

namespace ProjectNembra {
namespace {

using ZelkoraAddOns::Algorithms;

// These overloads let PickUnique handle texts, sprites and colours with the same code. A colour
// has no empty form, so each colour in a list can be drawn, black and transparent ones too.
bool IsEmptyEntry(const std::string& s) { return s.empty(); }
bool IsEmptyEntry(const SpriteDescription& s) { return s.IsNone(); }
bool IsEmptyEntry(const engine::Color&) { return false; }

// A random entry of `list` that is not empty and not in `used`. When every entry is empty
// or used, a random non-empty entry (a repeat) is taken and the shortage is logged once per
// painting through `warned`. An empty list gives a default entry and logs.
template <class T>
T PickUnique(const std::vector<T>& list, const std::vector<T>& used, const char* what, size_t satellites,
             bool& warned) {
    if (list.empty()) {
        engine::Log::Error("LevelDesigner: the style or palette has no ", what, "; the satellites get none");
        return T{};
    }
    // Two pools are gathered in one pass: `filled` has the non-empty entries and `free` those not
    // yet used. With the list {A, empty, B, C} and B used, filled is A, B, C and free is A, C. The
    // pointers stay valid because the list is not changed here.
    std::vector<const T*> free;
    std::vector<const T*> filled;
    for (const T& v : list) {
        if (IsEmptyEntry(v)) continue;
        filled.push_back(&v);
        if (std::find(used.begin(), used.end(), v) == used.end()) free.push_back(&v);
    }
    if (free.empty()) {
        if (!warned) {
            warned = true;
            engine::Log::Error("LevelDesigner: ", list.size(), " ", what, " are too few for ", satellites,
                               " different satellites; the rest repeat");
        }
        // A list with nothing but empty entries also ends here and gives a default entry, since a
        // draw from an empty pool has no valid index.
        if (filled.empty()) return T{};
        return *filled[engine::Random::Range(0, static_cast<int>(filled.size()))];
    }
    // The draw relies on the integer Range leaving out its upper bound: with 3 free entries it
    // must give 0, 1 or 2. An entry listed twice is twice as likely until it is used, and then
    // both copies drop out.
    return *free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

// A plain random entry; an empty list gives a default entry and logs.
template <class T>
T PickAny(const std::vector<T>& list, const char* what) {
    if (list.empty()) {
        engine::Log::Error("LevelDesigner: the style or palette has no ", what, "; the satellites get none");
        return T{};
    }
    // Neither used nor empty entries are filtered out, so several satellites can get the same one.
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

// The entry at a fixed index; an index outside the list is logged and the first entry
// stands in (a default one for an empty list).
template <class T>
T At(const std::vector<T>& list, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    engine::Log::Error("LevelDesigner: index ", index, " lies outside the ", list.size(), " ", what,
                       list.empty() ? "; none is used" : "; the first is used");
    return list.empty() ? T{} : list.front();
}

}  // namespace

void LevelDesigner::Awake() { Gaming::levelDesigner = this; }

void LevelDesigner::Start() {
    // Other painters wait for Reload to bring them their palette and style.
    if (LevelId == 0) UpdateColors();
}

void LevelDesigner::Reload(std::shared_ptr<const ColorPalette> colorPalette,
                           std::shared_ptr<const SceneStyle> sceneStyle) {
    // Takes a share in both assets, so they live on even if the caller lets go of them. Null is
    // accepted, because UpdateColors puts the built-in asset in its place.
    ActiveSceneStyle = std::move(sceneStyle);
    ActivePalette = std::move(colorPalette);
    UpdateColors();
}

void LevelDesigner::UpdateColors() {
    if (!ActivePalette) {
        engine::Log::Error("LevelDesigner \"", gameObject().Name(),
                           "\": no palette to paint with; the built-in one stands in");
        ActivePalette = ColorPalette::Fallback();
    }
    if (!ActiveSceneStyle) {
        engine::Log::Error("LevelDesigner \"", gameObject().Name(),
                           "\": no style to paint with; the built-in one stands in");
        ActiveSceneStyle = SceneStyle::Fallback();
    }
    // The background groups and the recolouring listeners read the registered palette; a
    // painter working without a main-scene controller (LevelId 0) registers its own.
    if (!Gaming::colorPalette) Gaming::colorPalette = ActivePalette;

    // The satellites are looked up at each painting, because level scenes come and go and earlier
    // handles may point to objects that no longer exist.
    Orbits.clear();
    for (OrbitStyle* orbit : engine::Object::FindObjectsOfType<OrbitStyle>()) Orbits.emplace_back(orbit);
    Center = engine::Object::FindObjectOfType<CenterStyle>();

    SetupColors();
    // Raised after the painting, so listeners find the palette registered and the scene in its new
    // colours.
    Gaming::StyleSetted.Raise();
}

void LevelDesigner::SetupColors() {
    // Without this reset a second painting would still find the colours, letters and sprites of
    // the first one taken, and would soon have to repeat entries.
    usedCircleColors.clear();
    usedText.clear();
    usedSprite.clear();
    // Lets a shortage be logged again in this painting.
    shortLists_ = {};
    // Keep the assets alive for the whole painting, whatever a listener does.
    const std::shared_ptr<const ColorPalette> palette = ActivePalette;
    const std::shared_ptr<const SceneStyle> style = ActiveSceneStyle;
    PaintBackground(*palette);
    PaintSatellites(*palette, *style);
    PaintCenter(*palette, *style);
    PaintTargetZone(*palette);
    PaintObstacles(*palette);
    PaintHazards(*palette);
}

void LevelDesigner::PaintBackground(const ColorPalette& palette) {
    const bool dark = palette.IsDark;
    for (auto& handle : uiTexts) {
        engine::UIText* text = handle.Get();
        if (!text) continue;
        // On a dark palette all texts get the UI colour. On a light one they get ErrorColor, apart
        // from texts with the level-name tag, which keep the UI colour. The UI colour is made
        // fully opaque here whatever alpha the palette gives it.
        if (dark || text->gameObject().CompareTag(kLevelNameTag)) text->SetColor(Algorithms::Alpha(palette.UIColor, 1));
        else text->SetColor(palette.ErrorColor);
    }
    // A painter with LevelId 0 leaves the fairy's body and glow uncoloured here, though its
    // particles and line further down are painted if they are set.
    if (LevelId != 0) {
        if (auto* bloom = fairyBloom.Get())
            bloom->SetColor(dark ? palette.WarningColor : Algorithms::Alpha(palette.ErrorColor, 0.5f));
        if (auto* body = fairyCenter.Get()) body->SetColor(dark ? palette.UIColor : palette.ErrorColor);
    }
    for (auto& handle : dotParticles) {
        engine::ParticleSystem* dots = handle.Get();
        if (!dots) continue;
        if (dark) {
            dots->SetStartColor(Algorithms::Alpha(palette.UIColor, 0.5f));
        } else {
            // On a light palette the dots take the UI colour at half strength to stand out against
            // the background: (0.8, 0.6, 0.4) becomes (0.4, 0.3, 0.2), with an alpha of 0.95
            // instead of the 0.5 used on a dark one.
            const engine::Color half{palette.UIColor.r / 2, palette.UIColor.g / 2, palette.UIColor.b / 2, 0.95f};
            dots->SetStartColor(half);
        }
    }
    if (auto* particles = fairyParticles.Get())
        particles->SetStartColor(engine::MinMaxGradient::TwoColors(palette.UIColor, palette.WarningColor));
    if (auto* line = fairyLineRenderer.Get()) {
        const engine::Color from = dark ? palette.UIColor : palette.ErrorColor;
        engine::Material& material = line->MaterialInstance();
        // Both ends of the line share one colour and differ only in alpha, 0.1 and 0, so the line
        // fades out without changing its hue.
        material.SetColor("_ColorFrom", Algorithms::Alpha(from, 0.1f));
        material.SetColor("_ColorTo", Algorithms::Alpha(from, 0));
    }
    if (auto* fade = cameraFadeSprite.Get()) fade->SetColor(palette.backgroundToColor);
    // The contrast does not fall steadily with depth: the front group gets High, the middle one
    // Low and the back one Mid. Each group's contrast is set before its UpdateColors call.
    if (auto* front = backgroundObjsFrontColor.Get()) {
        front->constrast = Constrast::High;
        front->UpdateColors();
    }
    if (auto* middle = backgroundObjsMiddleColor.Get()) {
        middle->constrast = Constrast::Low;
        middle->UpdateColors();
    }
    if (auto* back = backgroundObjsBackColor.Get()) {
        back->constrast = Constrast::Mid;
        back->UpdateColors();
    }
    PaintCamera(palette);
}

void LevelDesigner::PaintCamera(const ColorPalette& palette) {
    engine::PostEffects* effect = cameraEffect.Get();
    // An effect assigned to the painter takes precedence; otherwise the one on the main camera is
    // used. With neither, the bloom settings are skipped without a log entry.
    if (!effect)
        if (engine::Camera* camera = engine::Camera::Main())
            effect = camera->gameObject().GetComponent<engine::PostEffects>();
    if (!effect) return;
    effect->SetBloom(palette.Bloom);
    effect->SetBloomColor(palette.BloomColor);
    effect->SetBloomAmount(palette.BloomAmount);
    effect->SetBloomDiffuse(palette.BloomDiffuse);
    effect->SetBloomThreshold(palette.BloomThreshold);
    effect->SetBloomSoftness(palette.BloomSoftness);
}

// Gives the player's chosen entry as an index that is valid for a list of `count`, or -1. For a
// count of 5, index 4 is returned, 5 is logged and becomes -1, and a negative index becomes -1
// silently as no choice. Callers therefore need to test only for own >= 0 before indexing.
int LevelDesigner::PlayerVariant(int count, const char* what) const {
    const int index = ZelkoraAddOns::Database::PlayerIndexOnActiveStyle();
    if (index < 0) return -1;
    if (index >= count) {
        engine::Log::Error("LevelDesigner: the player's index ", index, " lies outside the style's ", count, " ", what,
                           "; the own satellite takes a free one");
        return -1;
    }
    return index;
}

// Reads usedCircleColors but does not add to it. The caller must push the colour it gets, or the
// next satellite could draw the same one.
engine::Color LevelDesigner::PickCircleColor(const ColorPalette& palette) {
    return PickUnique(palette.circleColors, usedCircleColors, "satellite colours", Orbits.size(), shortLists_.colors);
}

// Any type other than the two named ones is painted as plain tinted shapes.
void LevelDesigner::PaintSatellites(const ColorPalette& palette, const SceneStyle& style) {
    switch (style.type) {
        case OrbitType::ColorTextSprite: PaintLetterSatellites(palette, style); break;
        case OrbitType::Sprite: PaintArtworkSatellites(palette, style); break;
        default: PaintTintedSatellites(palette, style); break;
    }
}

void LevelDesigner::PaintLetterSatellites(const ColorPalette& palette, const SceneStyle& style) {
    const int own = PlayerVariant(static_cast<int>(style.StringElements.size()), "letters");
    // The player's letter is reserved before the loop, since the own satellite may come late in
    // Orbits. With letters A, B, C, D and own index 2, the others draw from A, B and D, whichever
    // is painted first.
    if (own >= 0) usedText.push_back(style.StringElements[own]);
    int order = kFirstSpriteOrder;
    for (auto& handle : Orbits) {
        OrbitStyle* orbit = handle.Get();
        if (!orbit) continue;
        // Gives each living satellite its own sprite order, counting up from kFirstSpriteOrder.
        // Handles whose object is gone are skipped above and use up no number.
        orbit->spriteOrder = order++;
        orbit->IsColor = true;
        orbit->IsText = true;
        orbit->IsBloomDifferent = false;
        orbit->IsOffsetPosition = false;
        // Without a valid choice the own satellite is treated like the others and gets a free
        // letter, or the fixed letter when LevelId is 0.
        const bool mine = orbit->IsMine && own >= 0;
        if (LevelId != 0) {
            orbit->TextVal =
                mine ? style.StringElements[own]
                     : PickUnique(style.StringElements, usedText, "letters", Orbits.size(), shortLists_.texts);
        } else {
            orbit->TextVal = mine ? style.StringElements[own] : std::string(kFixedLetter);
        }
        orbit->IsTextEffects = style.IsTextEffectsActive;
        // In a level the colours are drawn without repeats. With LevelId 0 they come from two
        // fixed places in the palette, one for the own satellite and one shared by the rest.
        if (LevelId != 0) orbit->primaryColor = PickCircleColor(palette);
        else orbit->primaryColor = At(palette.circleColors, orbit->IsMine ? myIndex : friendIndex, "satellite colours");
        orbit->shadowColor = palette.AdaptiveShadowColor;
        orbit->bloomAlphaCutout = palette.bloomAlphaCutout;
        orbit->shadowAlpha = palette.shadowAlpha;
        orbit->lineAlphaCutout = palette.lineAlphaCutout;
        orbit->HasAnyAdditionalSprites = false;
        // The shape behind a letter may repeat; it is the letter and the colour that tell
        // satellites apart.
        orbit->mainSprite = PickAny(style.SpriteElements, "satellite sprites");
        orbit->shadowSprite = style.spriteShadow;
        orbit->bloomSprite = style.spriteBloom;
        // Must come after mainSprite has been chosen, because the decoration is looked up by that
        // sprite's name.
        ApplyDecoration(*orbit, palette, style);
        // Recorded for the next turns of the loop. UpdateColors follows last, when the fields of
        // the look have been filled in.
        usedCircleColors.push_back(orbit->primaryColor);
        usedText.push_back(orbit->TextVal);
        orbit->UpdateColors();
    }
}

void LevelDesigner::PaintArtworkSatellites(const ColorPalette& palette, const SceneStyle& style) {
    const auto& sprites = style.SpriteElements;
    const int own = PlayerVariant(static_cast<int>(sprites.size()), "sprites");
    // Reserves the player's sprite before any satellite draws, just as the letter painter does
    // with its letter.
    if (own >= 0) usedSprite.push_back(sprites[own]);
    int order = kFirstSpriteOrder;
    for (auto& handle : Orbits) {
        OrbitStyle* orbit = handle.Get();
        if (!orbit) continue;
        orbit->spriteOrder = order++;
        orbit->IsColor = false;
        orbit->IsText = false;
        orbit->IsBloomDifferent = true;
        const bool mine = orbit->IsMine && own >= 0;
        if (mine) orbit->mainSprite = sprites[own];
        else if (LevelId != 0)
            orbit->mainSprite =
                PickUnique(sprites, usedSprite, "satellite sprites", Orbits.size(), shortLists_.sprites);
        else orbit->mainSprite = At(sprites, friendIndex, "satellite sprites");

        // The sprite's position in SpriteElements is also its position in SpriteDominantColors and
        // ElementOffsets, so the three lists must keep the same order: sprite 2 takes colour 2 and
        // offset 2. If a sprite is listed twice, the first position counts.
        const auto found = std::find(sprites.begin(), sprites.end(), orbit->mainSprite);
        const int k = found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
        // k is -1 when the satellite got a default sprite that the list does not contain, and a
        // colour list shorter than the sprite list leaves later sprites without an entry. Both end
        // in white.
        if (k >= 0 && k < static_cast<int>(style.SpriteDominantColors.size())) {
            orbit->primaryColor = style.SpriteDominantColors[k];
        } else {
            engine::Log::Error("LevelDesigner: style \"", style.DisplayName, "\" has no dominant colour for sprite ", k,
                               "; the satellite is white");
            orbit->primaryColor = engine::Color::White();
        }
        // Artwork satellites keep their own colours, so the bloom has a separate one from the
        // palette; it goes with IsBloomDifferent set above.
        orbit->customBloomColor = palette.ContrastColor;
        // An empty offset list means that the style uses no offsets, and nothing is logged. A list
        // that is merely too short is logged, and the sprite stays centred.
        if (!style.ElementOffsets.empty() && k >= 0 && k < static_cast<int>(style.ElementOffsets.size())) {
            orbit->IsOffsetPosition = true;
            orbit->offsetPosition = style.ElementOffsets[k];
        } else {
            if (!style.ElementOffsets.empty())
                engine::Log::Error("LevelDesigner: style \"", style.DisplayName, "\" has no offset for sprite ", k,
                                   "; the sprite stays centred");
            orbit->IsOffsetPosition = false;
        }
        orbit->bloomAlphaCutout = palette.bloomAlphaCutout;
        orbit->shadowAlpha = palette.shadowAlpha;
        orbit->lineAlphaCutout = palette.lineAlphaCutout;
        orbit->shadowSprite = style.spriteShadow ? style.spriteShadow : SpriteDescription{};
        ApplyDecoration(*orbit, palette, style);
        orbit->bloomSprite = style.spriteBloom;
        usedSprite.push_back(orbit->mainSprite);
        orbit->UpdateColors();
    }
}

void LevelDesigner::PaintTintedSatellites(const ColorPalette& palette, const SceneStyle& style) {
    int order = kFirstSpriteOrder;
    for (auto& handle : Orbits) {
        OrbitStyle* orbit = handle.Get();
        if (!orbit) continue;
        orbit->spriteOrder = order++;
        orbit->IsColor = true;
        orbit->IsText = false;
        orbit->IsOffsetPosition = false;
        orbit->IsBloomDifferent = false;
        // Here colour alone separates the satellites, so shapes may repeat while colours are drawn
        // without repeats. The player's chosen entry and the fixed indexes for LevelId 0 play no
        // part in this painter.
        orbit->mainSprite = PickAny(style.SpriteElements, "satellite sprites");
        orbit->primaryColor = PickCircleColor(palette);
        orbit->bloomAlphaCutout = palette.bloomAlphaCutout;
        orbit->shadowAlpha = palette.shadowAlpha;
        orbit->lineAlphaCutout = palette.lineAlphaCutout;
        orbit->HasAnyAdditionalSprites = false;
        orbit->shadowSprite = {};
        orbit->bloomSprite = style.spriteBloom;
        ApplyDecoration(*orbit, palette, style);
        usedCircleColors.push_back(orbit->primaryColor);
        orbit->UpdateColors();
    }
}

void LevelDesigner::ApplyDecoration(OrbitStyle& orbit, const ColorPalette& palette, const SceneStyle& style) {
    // The name of the main sprite is the key, so a style can decorate some of its sprites and
    // leave others plain. A sprite without an entry has the flag cleared, which also removes what
    // an earlier painting had set.
    const AdditionalSprite* decoration =
        style.HasAnyAdditionalSprites ? Algorithms::GetByKey(style.AdditionalSprites, orbit.mainSprite.name) : nullptr;
    if (!decoration) {
        orbit.HasAnyAdditionalSprites = false;
        return;
    }
    orbit.IsAdditionalFront = style.IsAdditionalFront;
    orbit.HasAnyAdditionalSprites = true;
    if (engine::SpriteRenderer* renderer = orbit.AdditionalSprite.Get()) {
        // The decoration takes the background colour or plain white. Either way its alpha is
        // replaced by the style's AdditionalAlphaCutout.
        const engine::Color tint =
            style.CopyBackgroudColorToAdditional ? palette.backgroundToColor : engine::Color::White();
        renderer->SetColor(Algorithms::Alpha(tint, style.AdditionalAlphaCutout));
        renderer->SetSprite(SpriteFactory::Get(decoration->sprite));
        renderer->transform().SetLocalPosition({decoration->localPosition.x, decoration->localPosition.y, 0});
    }
}

void LevelDesigner::PaintCenter(const ColorPalette& palette, const SceneStyle& style) {
    CenterStyle* center = Center.Get();
    // The base circle stands for the whole set of centre sprites: without it the diamond and
    // shadow are not applied either, and the sprites in the scene stay.
    if (style.centerBaseCircle) {
        if (center) {
            if (auto* base = center->CenterBaseCircle.Get())
                base->SetSprite(SpriteFactory::Get(style.centerBaseCircle));
            if (auto* diamond = center->CenterDiamond.Get())
                diamond->SetSprite(SpriteFactory::Get(style.centerDiamond));
            if (auto* shadow = center->Shadow.Get()) shadow->SetSprite(SpriteFactory::Get(style.centerShadow));
        }
        engine::SpriteRenderer* body = fairyCenter.Get();
        engine::SpriteRenderer* glow = fairyBloom.Get();
        // The fairy borrows the centre's circle and shadow. Both of its parts must be there, or
        // neither is changed, so a new body is not paired with an old glow.
        if (body && glow) {
            body->SetSprite(SpriteFactory::Get(style.centerBaseCircle));
            glow->SetSprite(SpriteFactory::Get(style.centerShadow));
        }
    } else {
        engine::Log::Error("ActiveSceneStyle center sprites empty");
    }

    // With no centre colours ActiveCenterColor keeps its earlier value, and the colour keys
    // further down are still filled in.
    if (palette.centerColors.empty()) {
        engine::Log::Error("LevelDesigner: palette \"", palette.id,
                           "\" has no centre colours; the centre keeps its own");
    } else {
        if (LevelId != 0) {
            // The colour is chosen even when no centre was found, so ActiveCenterColor and the
            // player indicator are up to date before the early return below.
            ActiveCenterColor =
                palette.centerColors[engine::Random::Range(0, static_cast<int>(palette.centerColors.size()))];
            if (auto* indicator = PlayerIndicator.Get()) indicator->SetColor(ActiveCenterColor.backgroundColor);
        } else {
            ActiveCenterColor = At(palette.centerColors, centerIndex, "centre colours");
        }
        if (center) {
            center->baseColor = ActiveCenterColor.backgroundColor;
            center->diamondColor = ActiveCenterColor.diamondColor;
        }
    }
    if (!center) {
        engine::Log::Error("LevelDesigner: the loaded scenes have no centre look; the centre is not painted");
        return;
    }

    // The keys are built from nothing at each painting; otherwise those of the previous palette or
    // style would remain in front of the new ones.
    center->colorKey.clear();
    if (style.type == OrbitType::Sprite) {
        // Artwork styles take the keys from their sprites' dominant colours, at most
        // kMaxSpriteColorKeys of them. Key j sits at j / n, so four keys lie at 0, 0.25, 0.5 and
        // 0.75 and none reaches 1. The cast to float prevents an integer division that would put
        // them all at 0.
        const int n = std::min<int>(kMaxSpriteColorKeys, static_cast<int>(style.SpriteDominantColors.size()));
        for (int j = 0; j < n; ++j)
            center->colorKey.push_back(
                {Algorithms::Alpha(style.SpriteDominantColors[j], 1), static_cast<float>(j) / n});
    } else {
        // The other styles use every circle colour of the palette with the same spacing and no
        // upper limit. An empty list skips the loop, so there is no division by zero.
        const int n = static_cast<int>(palette.circleColors.size());
        for (int i = 0; i < n; ++i)
            center->colorKey.push_back({Algorithms::Alpha(palette.circleColors[i], 1), static_cast<float>(i) / n});
    }
    center->UpdateColors();
}

void LevelDesigner::PaintTargetZone(const ColorPalette& palette) {
    auto* zone = engine::Object::FindObjectOfType<TargetZoneStyle>();
    // A scene without a target zone is normal here and is not logged, unlike a missing centre.
    if (!zone) return;
    zone->circleColor = palette.TargetZoneColor;
    zone->IsDark = palette.IsDark;
    zone->UpdateColors();
}

void LevelDesigner::PaintHazards(const ColorPalette& palette) {
    for (BombController* bomb : engine::Object::FindObjectsOfType<BombController>(true)) {
        // Only the bomb's colour fields are set, without a call to repaint it, while the
        // HazardColors components below apply the palette themselves through Paint.
        bomb->highlightColor = palette.ContrastHigh;
        bomb->inverseColor = palette.WarningColor;
        bomb->activationColor = palette.ErrorColor;
        bomb->explosionColor = palette.obstacleColors.DarkColor;
    }
    for (HazardColors* colors : engine::Object::FindObjectsOfType<HazardColors>(true)) colors->Paint(palette);
}

void LevelDesigner::PaintObstacles(const ColorPalette& palette) {
    auto* obstacles = engine::Object::FindObjectOfType<ObstacleStyle>();
    // Only one ObstacleStyle is looked up and painted; scenes without one are left as they are.
    if (!obstacles) return;
    obstacles->Paint(palette.obstacleColors);
}

}  // namespace ProjectNembra
