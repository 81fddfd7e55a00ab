/*
 * Finds, colours and animates the parts of the player's centre. FindParts fills the handles,
 * UpdateColors sets the colours with the sprites transparent, and FadeIn then raises the alphas;
 * Die shrinks the centre and switches it off, and Revive undoes the scale and the switch. Parts
 * are held by handles and may be absent, so they are looked up again at each use. BuildParts
 * creates the same layout in code and can run again on a centre that already has some of it.
 */
#include "themes/looks/CenterStyle.h"

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/LookTweens.h"
#include "themes/looks/SpriteFactory.h"

namespace ProjectNembra {
namespace {

using ZelkoraAddOns::Algorithms;

// Looks at direct children and not deeper, so a part of the same name further down is not taken.
// The first match wins; null when there is none.
engine::Object* DirectChild(engine::Object& parent, const char* name) {
    for (engine::Transform* c : parent.transform().Children())
        if (c->gameObject().Name() == name) return &c->gameObject();
    return nullptr;
}

template <class T>
T* OnChild(engine::Object& parent, const char* name) {
    engine::Object* o = DirectChild(parent, name);
    return o ? o->GetComponent<T>() : nullptr;
}

void ShowParticles(engine::ParticleSystem* p) {
    if (!p) return;
    // UpdateColors and Die switch the particle object off, so it has to be switched on again
    // before playing.
    p->gameObject().SetActive(true);
    p->Play();
}

}  // namespace

void CenterStyle::Awake() { FindParts(); }

// Fills only what is still empty, so parts assigned beforehand survive and the method can be
// called again after parts were added.
void CenterStyle::FindParts() {
    engine::Object& me = gameObject();
    if (!CenterBaseCircle) CenterBaseCircle = OnChild<engine::SpriteRenderer>(me, kBaseCircleName);
    if (!CenterDiamond) CenterDiamond = OnChild<engine::SpriteRenderer>(me, kDiamondName);
    if (!Shadow) Shadow = OnChild<engine::SpriteRenderer>(me, kShadowName);
    if (!CenterParticle) CenterParticle = OnChild<engine::ParticleSystem>(me, kParticleName);
    if (DeathAnims.empty()) {
        engine::Transform* parent = transform().Parent();
        // A centre without a parent searches from itself, so death particles below it are still
        // found.
        engine::Object& root = parent ? parent->gameObject() : me;
        for (engine::ParticleSystem* p : root.GetComponentsInChildren<engine::ParticleSystem>())
            if (p->gameObject().Name() != "FastEffect") DeathAnims.push_back(p);
    }
    // Collects the names first, so that several missing parts give one error line.
    std::string missing;
    if (!CenterBaseCircle) missing += std::string(" ") + kBaseCircleName;
    if (!CenterDiamond) missing += std::string(" ") + kDiamondName;
    if (!Shadow) missing += std::string(" ") + kShadowName;
    if (!CenterParticle) missing += std::string(" ") + kParticleName;
    if (!missing.empty())
        engine::Log::Error("CenterStyle \"", me.Name(), "\": missing parts:", missing, "; they are left out");
}

void CenterStyle::UpdateColors() {
    if (CenterParticle) {
        CenterParticle->SetStartColor(baseColor);
        CenterParticle->gameObject().SetActive(false);
    }
    // The colour goes in now with alpha 0, so that FadeIn has only the alpha left to change.
    if (CenterBaseCircle) CenterBaseCircle->SetColor(Algorithms::Alpha(baseColor, 0));
    if (CenterDiamond) CenterDiamond->SetColor(Algorithms::Alpha(diamondColor, 0));
    if (Shadow) Shadow->SetColor(Algorithms::Alpha(baseColor, 0));

    // Alpha is 1 at both ends of the gradient, which keeps the death colours opaque throughout.
    alphaKey = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    if (colorKey.empty())
        engine::Log::Error("CenterStyle \"", gameObject().Name(),
                           "\": no death colours; the death particles are white");
    engine::Gradient gradient;
    gradient.SetKeys(colorKey, alphaKey);
    // An entry whose particle system no longer exists gives null and is skipped.
    for (auto& h : DeathAnims)
        if (engine::ParticleSystem* p = h.Get()) p->SetStartColor(engine::MinMaxGradient::RandomColor(gradient));
}

void CenterStyle::FadeIn(bool slowly) {
    if (slowly) {
        LookTweens::Fade(CenterBaseCircle.Get(), 1, 3);
        LookTweens::Fade(Shadow.Get(), 0.2f, 3);
        // The call comes a second later, when the component may be gone. A handle can be checked
        // then, where a captured this would dangle.
        engine::Handle<CenterStyle> self(this);
        engine::Tween::DelayedCall(1, [self] {
            CenterStyle* me = self.Get();
            if (!me) return;
            // Started at 1 s and lasting 0.75 s, the diamond is fully visible at 1.75 s, while the
            // circle and shadow go on to 3 s.
            LookTweens::Fade(me->CenterDiamond.Get(), 1, 0.75f);
            ShowParticles(me->CenterParticle.Get());
        });
        return;
    }
    LookTweens::Fade(CenterBaseCircle.Get(), 1, 1);
    LookTweens::Fade(CenterDiamond.Get(), 1, 1);
    ShowParticles(CenterParticle.Get());
    LookTweens::Fade(Shadow.Get(), 0.2f, 1);
}

void CenterStyle::Die() {
    if (CenterParticle) CenterParticle->gameObject().SetActive(false);
    // Held by handle because the centre may be destroyed during either tween; both callbacks check
    // it before use.
    engine::Handle<engine::Object> centre(&gameObject());
    engine::tweens::Scale(transform(), 1.2f, 0.3f).OnComplete([centre] {
        engine::Object* o = centre.Get();
        if (!o) return;
        // Started from the first tween's completion, so the swell and the shrink run one after the
        // other and the centre goes off after 0.6 s.
        engine::tweens::Scale(o->transform(), 0.0f, 0.3f).OnComplete([centre] {
            if (engine::Object* c = centre.Get()) c->SetActive(false);
        });
    });
}

void CenterStyle::Revive() {
    // Die ends at scale 0, so without this the revived centre would be active but have no size.
    transform().SetLocalScale({1, 1, 1});
    gameObject().SetActive(true);
    ShowParticles(CenterParticle.Get());
}

CenterStyle* CenterStyle::BuildParts(engine::Object& center) {
    const auto part = [&](const char* name, int order, const SpriteDescription& look) {
        engine::Object* o = DirectChild(center, name);
        if (!o) o = engine::Object::Create(name, center.transform());
        auto* r = o->GetComponent<engine::SpriteRenderer>();
        // An existing renderer keeps its sprite, order and colour; the look is applied to new ones
        // only.
        if (!r) {
            r = o->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(SpriteFactory::Get(look));
            r->SetSortingOrder(order);
            // Invisible until UpdateColors has set the colour and FadeIn the alpha.
            r->SetColor(engine::Color::Clear());
        }
    };
    SpriteDescription base = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
    SpriteDescription diamond = SpriteDescription::MakeShape(SpriteDescription::Shape::Diamond);
    diamond.scale = 0.5f;
    SpriteDescription shadow = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
    shadow.scale = 1.6f;
    part(kShadowName, -1, shadow);
    part(kBaseCircleName, 0, base);
    part(kDiamondName, 1, diamond);
    engine::Object* particles = DirectChild(center, kParticleName);
    if (!particles) particles = engine::Object::Create(kParticleName, center.transform());
    if (!particles->GetComponent<engine::ParticleSystem>()) {
        auto* p = particles->AddComponent<engine::ParticleSystem>();
        // The idle particles wait for ShowParticles, called by FadeIn and Revive.
        p->SetPlayOnAwake(false);
        p->SetStartSpeed(0.3f);
        p->SetStartLifetime(1.5f);
        p->SetStartSize(0.15f);
        p->SetRateOverTime(6);
        p->SetSortingOrder(-2);
    }
    // Comes after the parts so that a new component finds them when it wakes. One that was already
    // there may have looked too early, so its look-up is repeated.
    auto* style = center.GetComponent<CenterStyle>();
    if (!style) style = center.AddComponent<CenterStyle>();
    else style->FindParts();
    return style;
}

}  // namespace ProjectNembra
