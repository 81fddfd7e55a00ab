/*
 * Dresses one orbit in three stages: parts are found or built, look values are written onto them,
 * and tweens then raise their alphas. FindParts fills the handles that the other methods test
 * before use, so an absent part is skipped. UpdateColors derives the colours that ShowSprites and
 * FadeInLine later read, so it has to run before either fade. Bloom and path line are painted both
 * directly, during fades, and through their colour helpers, which react to selection; the two
 * routes must agree on the resting colour. BuildParts creates what a scene built in code lacks,
 * using the same names and search order as FindParts.
 */
#include "themes/looks/OrbitStyle.h"

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/touch/Selectable.h"
#include "engine/tween/Tween.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/Renderer.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/LookTweens.h"
#include "themes/looks/SelectableLineRendererColor.h"
#include "themes/looks/SelectableSpriteRendererColor.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {
namespace {

using ZelkoraAddOns::Algorithms;

// Looks one level down only and returns the first match when names repeat. A null parent gives
// null, so lookups can be chained on a satellite that was not found.
engine::Object* DirectChild(engine::Object* parent, const char* name) {
    if (!parent) return nullptr;
    for (engine::Transform* c : parent->transform().Children())
        if (c->gameObject().Name() == name) return &c->gameObject();
    return nullptr;
}

// The first object named `name` on `root` or below it, in hierarchy order.
engine::Object* FindBelow(engine::Object& root, const char* name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* c : root.transform().Children())
        if (engine::Object* o = FindBelow(c->gameObject(), name)) return o;
    return nullptr;
}

// Null when the child is absent or lacks a T. Only the first child of that name is tried, even if
// a later namesake has the component.
template <class T>
T* OnChild(engine::Object* parent, const char* name) {
    engine::Object* o = DirectChild(parent, name);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetActive(engine::Component* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

}  // namespace

void OrbitStyle::Awake() { FindParts(); }

// Writes only to handles that test empty, so it can be called again after parts were added. The
// satellite is settled first because most of the other lookups start from it.
void OrbitStyle::FindParts() {
    engine::Object& orbit = gameObject();
    // Entered as well when Main was set beforehand but the satellite is still unknown; Main is
    // then left as it was.
    if (!Main || !_orbitor) {
        engine::Object* satellite = DirectChild(&orbit, kSatelliteName);
        if (!satellite)
            if (auto* s = orbit.GetComponentInChildren<engine::Selectable>(true)) satellite = &s->gameObject();
        _orbitor = satellite;
        if (!Main) Main = OnChild<engine::SpriteRenderer>(satellite, kMainName);
    }
    engine::Object* satellite = _orbitor.Get();
    if (!Bloom) Bloom = OnChild<SelectableSpriteRendererColor>(satellite, kBloomName);
    // The arrow is searched at any depth, but its icon has to be a direct child of the arrow.
    if (!ArrowSprite)
        if (engine::Object* arrow = FindBelow(orbit, kArrowName))
            ArrowSprite = OnChild<engine::SpriteRenderer>(arrow, kArrowIconName);
    if (!AdditionalSprite) AdditionalSprite = OnChild<engine::SpriteRenderer>(satellite, kAdditionalName);
    if (!Shadow) Shadow = OnChild<engine::SpriteRenderer>(satellite, kShadowName);
    // A line under the satellite wins over one directly on the orbit; the letter below follows the
    // same order.
    if (!Line) Line = OnChild<SelectableLineRendererColor>(satellite, kLineName);
    if (!Line) Line = OnChild<SelectableLineRendererColor>(&orbit, kLineName);
    if (!Text) Text = OnChild<WorldText>(satellite, kTextName);
    if (!Text) Text = OnChild<WorldText>(&orbit, kTextName);
    // UpdateColors sets the sorting order and sprite through the helper's own handle, which may
    // still be empty if the helper has not started. Filling it here keeps those writes from being
    // skipped.
    if (auto* bloom = Bloom.Get(); bloom && !bloom->spriteRenderer)
        bloom->spriteRenderer = bloom->gameObject().GetComponent<engine::SpriteRenderer>();
    if (auto* line = Line.Get(); line && !line->lineRenderer)
        line->lineRenderer = line->gameObject().GetComponent<engine::LineRenderer>();
    if (auto* text = Text.Get(); text && !textSortingScript)
        textSortingScript = text->gameObject().GetComponent<engine::SortingGroup>();
    if (!FastEffect) FastEffect = OnChild<engine::ParticleSystem>(satellite, kFastEffectName);

    // Gathers the absent names into one message. Each name brings its own leading space, so a
    // missing shadow and line read "missing parts: Shadow Line".
    std::string missing;
    const auto note = [&](bool present, const char* name) {
        if (!present) missing += std::string(" ") + name;
    };
    note(bool(_orbitor), kSatelliteName);
    note(bool(Main), kMainName);
    note(bool(Bloom), kBloomName);
    note(bool(Shadow), kShadowName);
    note(bool(AdditionalSprite), kAdditionalName);
    note(bool(Text), kTextName);
    note(bool(Line), kLineName);
    note(bool(FastEffect), kFastEffectName);
    note(bool(ArrowSprite), kArrowIconName);
    if (!missing.empty())
        engine::Log::Error("OrbitStyle \"", orbit.Name(), "\": missing parts:", missing, "; they are left out");
}

// Sorting, positions and derived colours come first, since the sections for each part use those
// colours; the helpers repaint last. It can be called with any of the parts absent.
void OrbitStyle::UpdateColors() {
    // Sorting orders.
    if (auto* bloom = Bloom.Get(); bloom && bloom->spriteRenderer) bloom->spriteRenderer->SetSortingOrder(2);
    // The main sprite at 3 covers the bloom at 2, and the path line at -1 lies behind both.
    if (auto* main = Main.Get()) main->SetSortingOrder(3);
    if (auto* shadow = Shadow.Get()) shadow->SetSortingOrder(3);
    if (auto* line = Line.Get(); line && line->lineRenderer) line->lineRenderer->SetSortingOrder(-1);
    if (auto* group = textSortingScript.Get()) group->SetSortingOrder(spriteOrder);
    if (auto* extra = AdditionalSprite.Get()) extra->SetSortingOrder(IsAdditionalFront ? 4 : 2);

    // Positions.
    if (!IsOffsetPosition) offsetPosition = {};
    if (auto* main = Main.Get()) main->transform().SetLocalPosition({offsetPosition.x, offsetPosition.y, 0});
    if (auto* bloom = Bloom.Get()) bloom->transform().SetLocalPosition({});
    if (auto* shadow = Shadow.Get()) shadow->transform().SetLocalPosition({});

    // Derived colours, the main sprite and the warning arrow.
    if (auto* main = Main.Get()) main->SetSprite(SpriteFactory::Get(mainSprite));
    mainColor = primaryColor;
    lineSelectedColor = primaryColor;
    bloomSelectedColor = IsBloomDifferent ? customBloomColor : primaryColor;
    // The tint goes on at alpha 0, so the later fade has only the alpha left to raise.
    if (auto* main = Main.Get()) main->SetColor(Algorithms::Alpha(IsColor ? primaryColor : engine::Color::White(), 0));
    // The arrow gets its working alpha at once, since no fade here raises it; whether it shows
    // depends on its object being active.
    if (auto* arrow = ArrowSprite.Get()) arrow->SetColor(Algorithms::Alpha(mainColor, 0.75f));

    // ShowSprites switches the decoration back on if the look has one.
    SetActive(AdditionalSprite.Get(), false);

    // Bloom.
    if (auto* bloom = Bloom.Get()) {
        // An alpha of exactly 0 switches the whole bloom object off. Otherwise the default colour
        // carries the cutout and the selected colour keeps its own alpha, but the helper's gate
        // replaces both when painting.
        if (bloomAlphaCutout != 0) {
            bloom->gameObject().SetActive(true);
            if (bloom->spriteRenderer) bloom->spriteRenderer->SetSprite(SpriteFactory::Get(bloomSprite));
            bloomDefaultColor = Algorithms::Alpha(bloomSelectedColor, bloomAlphaCutout);
            bloom->DefaultColor = bloomDefaultColor;
            bloom->SelectedColor = bloomSelectedColor;
        } else {
            bloom->gameObject().SetActive(false);
        }
    } else if (bloomAlphaCutout != 0) {
        // Without a bloom part the derived colour is still kept up to date for callers of
        // BloomDefaultColor. With a cutout of 0 it keeps its previous value.
        bloomDefaultColor = Algorithms::Alpha(bloomSelectedColor, bloomAlphaCutout);
    }

    // Shadow.
    if (auto* shadow = Shadow.Get()) {
        if (shadowSprite.IsNone() || shadowAlpha == 0) {
            shadow->SetSprite(nullptr);
            shadow->SetColor(engine::Color::White());
            shadow->gameObject().SetActive(false);
        } else {
            shadow->gameObject().SetActive(true);
            shadow->SetSprite(SpriteFactory::Get(shadowSprite));
            // The field remembers the final alpha while the renderer starts at 0; ShowSprites
            // fades it up to shadowAlpha.
            shadowColor = Algorithms::Alpha(shadowColor, shadowAlpha);
            shadow->SetColor(Algorithms::Alpha(shadowColor, 0));
        }
    }

    // Letter.
    if (auto* text = Text.Get()) {
        // The letter is active while its material and colour are written, and is switched off only
        // afterwards if the look has no text.
        if (IsText) text->gameObject().SetActive(true);
        engine::Material& font = text->MaterialInstance();
        if (IsTextEffects) {
            font.EnableKeyword(WorldText::kUnderlayKeyword);
            font.EnableKeyword(WorldText::kOutlineKeyword);
            font.SetColor("_UnderlayColor", mainColor);
            font.SetFloat("_UnderlayOffsetX", 0);
            font.SetFloat("_UnderlayOffsetY", 0);
            font.SetFloat("_UnderlayDilate", 0.1f);
            font.SetFloat("_UnderlaySoftness", 0.5f);
            font.SetColor("_OutlineColor", mainColor);
            font.SetFloat("_OutlineWidth", 0.15f);
        } else {
            // Only the keywords are turned off; underlay and outline values written earlier stay
            // in the material.
            font.DisableKeyword(WorldText::kUnderlayKeyword);
            font.DisableKeyword(WorldText::kOutlineKeyword);
        }
        text->SetColor(Algorithms::Alpha(mainColor, 0));
        if (!IsText) text->gameObject().SetActive(false);
    }

    // Path line.
    lineDefaultColor = Algorithms::Alpha(lineSelectedColor, lineAlphaCutout);
    if (auto* line = Line.Get()) {
        // The helper rests at alpha 0 while lineDefaultColor keeps the real one. With a cutout of
        // 0.2, a deselect before FadeInLine has finished paints alpha 0, not 0.2.
        line->DefaultColor = Algorithms::Alpha(lineDefaultColor, 0);
        line->SelectedColor = lineSelectedColor;
    }

    // Trail.
    if (auto* trail = FastEffect.Get()) trail->SetStartColor(Algorithms::Alpha(primaryColor, 0.54f));

    if (auto* bloom = Bloom.Get()) bloom->UpdateColors();
    // Has to follow the writes to DefaultColor above, because the helper paints whatever that
    // field holds now.
    if (auto* line = Line.Get()) line->UpdateColors();
    if (auto* bloom = Bloom.Get()) bloom->MakeInvisible();
}

// Starts all sprite fades together, over 2 s each. An absent main sprite or shadow needs no test,
// as Fade accepts null.
void OrbitStyle::ShowSprites() {
    SetActive(AdditionalSprite.Get(), HasAnyAdditionalSprites);
    LookTweens::Fade(Main.Get(), 1, 2);
    if (auto* bloom = Bloom.Get()) {
        // This fade writes to the renderer directly, past the helper's gate.
        LookTweens::Fade(bloom->spriteRenderer.Get(), bloomAlphaCutout, 2);
        // MakeVisible copies the alpha of DefaultColor into the gate, so the colour must be set
        // first. With a cutout of 0.3 the gate becomes 0.3, and a selection or deselection then
        // paints at 0.3.
        bloom->DefaultColor = Algorithms::Alpha(bloomDefaultColor, bloomAlphaCutout);
        bloom->MakeVisible();
    }
    LookTweens::Fade(Shadow.Get(), shadowAlpha, 2);
}

// With waitForText the letter is opaque after 1 s, the sprites start at 2 s and are full at 4 s.
// Otherwise letter and sprites start together.
void OrbitStyle::FadeInOrbit(bool waitForText) {
    if (waitForText) {
        LookTweens::Fade(Text.Get(), 1, 1);
        // The delayed call may come after the orbit is gone, so it holds a handle and not a bare
        // pointer.
        engine::Handle<OrbitStyle> self(this);
        engine::Tween::DelayedCall(2, [self] {
            if (OrbitStyle* me = self.Get()) me->ShowSprites();
        });
        return;
    }
    ShowSprites();
    if (auto* text = Text.Get()) {
        // The scramble lasts 0.5 s longer than the letter's fade. A single character stays random
        // for the whole 1.5 s, since floor(p * 1) is 0 until p reaches 1.
        if (IsMine) text->SetText(TextVal);
        else LookTweens::ScrambleText(text, TextVal, 1.5f, kScrambleChars);
    }
    LookTweens::Fade(Text.Get(), 1, 1);
}

// The tween is created inside the delayed call, so lineAlphaCutout is read when the fade begins
// and not when this is called.
void OrbitStyle::FadeInLine() {
    engine::Handle<OrbitStyle> self(this);
    engine::Tween::DelayedCall(0.25f, [self] {
        OrbitStyle* me = self.Get();
        if (!me) return;
        engine::Tween::Float(0, me->lineAlphaCutout, 0.5f,
                             [self](float a) {
                                 // Orbit, helper and renderer are looked up again at each step, as
                                 // any of them may have been destroyed since the last one.
                                 OrbitStyle* look = self.Get();
                                 SelectableLineRendererColor* line = look ? look->Line.Get() : nullptr;
                                 engine::LineRenderer* renderer = line ? line->lineRenderer.Get() : nullptr;
                                 if (!renderer) return;
                                 const engine::Color c = Algorithms::Alpha(look->lineDefaultColor, a);
                                 // Painted past the helper, whose DefaultColor still has alpha 0
                                 // at this stage.
                                 renderer->SetStartColor(c);
                                 renderer->SetEndColor(c);
                             })
            .OnComplete([self] {
                OrbitStyle* look = self.Get();
                SelectableLineRendererColor* line = look ? look->Line.Get() : nullptr;
                if (!line) return;
                // Hands the resting colour to the helper, so a later deselect returns to the
                // visible line and not to the alpha 0 set by UpdateColors.
                line->DefaultColor = Algorithms::Alpha(look->lineDefaultColor, look->lineAlphaCutout);
                line->UpdateColors();
            })
            .SetLink(me->Watch());
    });
}

// Each part is looked up before it is made, so a second call adds no duplicates and parts already
// set up keep their settings.
OrbitStyle* OrbitStyle::BuildParts(engine::Object& orbit) {
    // The same search as in FindParts, so both settle on the same satellite.
    engine::Object* satellite = DirectChild(&orbit, kSatelliteName);
    if (!satellite)
        if (auto* s = orbit.GetComponentInChildren<engine::Selectable>(true)) satellite = &s->gameObject();
    if (!satellite) satellite = engine::Object::Create(kSatelliteName, orbit.transform());
    // A Selectable on a parent is enough, because the colour helpers also take the nearest one
    // upwards.
    if (!satellite->GetComponentInParent<engine::Selectable>()) satellite->AddComponent<engine::Selectable>();

    const auto child = [](engine::Object& parent, const char* name) {
        engine::Object* o = DirectChild(&parent, name);
        return o ? o : engine::Object::Create(name, parent.transform());
    };
    // An object that already has a renderer keeps its sprite and colour; the description serves
    // only a new one, which starts fully transparent.
    const auto sprite = [&](engine::Object& parent, const char* name, const SpriteDescription& look) {
        engine::Object* o = child(parent, name);
        auto* r = o->GetComponent<engine::SpriteRenderer>();
        if (!r) {
            r = o->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(SpriteFactory::Get(look));
            r->SetColor(engine::Color::Clear());
        }
        return o;
    };
    using Shape = SpriteDescription::Shape;
    // The shadow shares the main sprite's sorting order; made first, it draws beneath it.
    sprite(*satellite, kShadowName, SpriteDescription::MakeShape(Shape::Circle));
    sprite(*satellite, kMainName, SpriteDescription::MakeShape(Shape::Circle));
    SpriteDescription glow = SpriteDescription::MakeShape(Shape::GlowDisc);
    glow.scale = 1.6f;
    engine::Object* bloom = sprite(*satellite, kBloomName, glow);
    if (!bloom->GetComponent<SelectableSpriteRendererColor>()) bloom->AddComponent<SelectableSpriteRendererColor>();
    sprite(*satellite, kAdditionalName, {});

    engine::Object* text = child(*satellite, kTextName);
    if (!text->GetComponent<WorldText>()) text->AddComponent<WorldText>()->SetColor(engine::Color::Clear());
    // The group must sit on the letter's own object, where FindParts looks for it.
    if (!text->GetComponent<engine::SortingGroup>()) text->AddComponent<engine::SortingGroup>();

    engine::Object* line = DirectChild(satellite, kLineName);
    // An existing line directly on the orbit is reused; only a new one goes under the satellite.
    if (!line) line = DirectChild(&orbit, kLineName);
    if (!line) line = engine::Object::Create(kLineName, satellite->transform());
    if (!line->GetComponent<engine::LineRenderer>()) {
        auto* r = line->AddComponent<engine::LineRenderer>();
        r->SetPositionCount(2);
        r->SetStartWidth(0.05f);
        r->SetEndWidth(0.05f);
        r->SetStartColor(engine::Color::Clear());
        r->SetEndColor(engine::Color::Clear());
    }
    if (!line->GetComponent<SelectableLineRendererColor>()) line->AddComponent<SelectableLineRendererColor>();

    engine::Object* trail = child(*satellite, kFastEffectName);
    if (!trail->GetComponent<engine::ParticleSystem>()) {
        // Particles have no speed of their own and live in world space, so they stay where they
        // were dropped and form a trail behind the moving satellite. At 40 per second and 0.4 s of
        // life, about 16 exist at once.
        auto* p = trail->AddComponent<engine::ParticleSystem>();
        p->SetPlayOnAwake(false);
        p->SetSimulationSpace(engine::ParticleSimulationSpace::World);
        p->SetStartSpeed(0);
        p->SetStartLifetime(0.4f);
        p->SetStartSize(0.3f);
        p->SetRateOverTime(40);
        p->SetSizeOverLifetime(1, 0);
    }

    // The direction arrow belongs to the satellite's short-range warning, which switches it
    // on when the satellite points toward the target; until then it stays off (it would
    // otherwise show on the faded-out satellites behind the menu).
    engine::Object* arrow = FindBelow(orbit, kArrowName);
    // Only a newly made arrow is switched off; an existing one keeps its state.
    if (!arrow) {
        arrow = engine::Object::Create(kArrowName, satellite->transform());
        arrow->SetActive(false);
    }
    SpriteDescription icon = SpriteDescription::MakeShape(Shape::Polygon, "arrow");
    icon.sides = 3;
    icon.scale = 0.35f;
    sprite(*arrow, kArrowIconName, icon);

    // Comes last so that the parts exist when they are searched for. A new component looks in
    // Awake; an existing one may have woken before the parts were made, so it is told to look
    // again.
    auto* style = orbit.GetComponent<OrbitStyle>();
    if (!style) style = orbit.AddComponent<OrbitStyle>();
    else style->FindParts();
    return style;
}

}  // namespace ProjectNembra
