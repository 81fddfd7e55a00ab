/*
 * Drives a bomb from its idle look through a chain of tweens to the check that may end the
 * attempt. The first entry of the centre starts the chain in StopIdleAndLoad; from there each
 * stage starts the next by its completion or a delayed call: FillComplete, FadeCircle, CountDown,
 * Explode, KillCheck. The trigger callbacks keep CanKill up to date meanwhile, and KillCheck reads
 * it at the end. The circle and the fill share one material, set up in StartIdle, so colouring it
 * affects both.
 */
#include "play/hazards/BombController.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/helpers/Algorithms.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/video/Gradient.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleColorChanger.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "play/contacts/ContactRules.h"
#include "play/effects/TweenAnimation.h"
#include "play/hazards/RingMesh.h"
#include "play/player/PlayerController.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;

using engine::Color;
using engine::Tween;

void BombController::Awake() {
    playerController = engine::Object::FindObjectOfType<PlayerController>();
    // Taken here because SetFill overwrites the scale: read after SetFill(0), x and y would be
    // zero and the fill could not grow.
    if (auto* fill = highLightSprite.Get()) fillScale_ = fill->transform().LocalScale();
}

bool BombController::Live() const {
    const PlayerController* p = playerController.Get();
    return p && !p->isFinished;
}

// Borrowed pointer, null without a circle or a material. The tweens below take a shared_ptr
// instead, since they outlast the call.
engine::Material* BombController::CircleMaterial() const {
    engine::SpriteRenderer* circle = circleMesh.Get();
    return circle && circle->SharedMaterial() ? circle->SharedMaterial().get() : nullptr;
}

void BombController::SetCircleColor(Color c) {
    if (engine::Material* m = CircleMaterial()) m->SetColor("_Color", c);
}

void BombController::StartIdle() {
    if (auto* o = bombMain.Get()) o->SetActive(false);
    if (auto* o = highLight.Get()) o->SetActive(true);
    engine::SpriteRenderer* circle = circleMesh.Get();
    if (circle) circle->gameObject().SetActive(true);

    // One material of its own per bomb, shared by the circle and the fill.
    if (circle) {
        // A clone, because the colour and cut-off written later would otherwise show on every
        // sprite using the same material. A circle without a material gets a new one, so the later
        // stages have something to colour.
        auto own = circle->SharedMaterial() ? circle->SharedMaterial()->Clone() : engine::Material::Create("Bomb");
        circle->SetSharedMaterial(own);
        if (auto* fill = highLightSprite.Get()) fill->SetSharedMaterial(own);
    }

    for (auto& h : inverseColoredSprites)
        if (auto* s = h.Get()) s->SetColor(inverseColor);
    for (auto& h : activationColoredSprites)
        if (auto* s = h.Get()) s->SetColor(activationColor);
    for (auto& h : highlightColoredSprites)
        if (auto* s = h.Get()) s->SetColor(Color::Black());

    // With radius 10 the collider and the ring both come to 5, as RingMesh drops the sign.
    if (auto* c = activationCollider.Get()) c->SetRadius(radius * 0.5f);
    if (auto* ring = ringMesh.Get()) {
        ring->radius = radius * -0.5f;
        ring->Rebuild();
    }
    if (auto* text = counterText.Get()) text->SetColor(activationColor);

    if (auto* tint = particleTint.Get()) {
        engine::Gradient g;
        const engine::GradientColorKey colours[] = {{explosionColor, 0}, {Color::Black(), 1}};
        const engine::GradientAlphaKey alphas[] = {{1, 0}, {1, 0.5f}, {0, 1}};
        g.SetKeys(colours, alphas);
        tint->customGradient = g;
        tint->UpdateColors();
    }

    if (engine::Material* m = CircleMaterial()) {
        m->SetColor("_Color", highlightColor);
        m->SetColor("Tint", highlightColor);
    }
    // Comes after the material swap above, so the cut-off is reset on the bomb's own material.
    SetFill(0);
}

void BombController::SetFill(float amount) {
    engine::SpriteRenderer* fill = highLightSprite.Get();
    if (!fill) return;
    if (auto& m = fill->SharedMaterial()) m->SetFloat("_Cutoff", amount);
    // The fill grows from the middle to the reach as the cut-off runs to its end value.
    const float k = std::clamp(amount / kFillEnd, 0.0f, 1.0f);
    // At an amount of 0.0675, half of kFillEnd, k is 0.5 and the disc has half its full width and
    // height.
    fill->transform().SetLocalScale({fillScale_.x * k, fillScale_.y * k, fillScale_.z});
}

std::string BombController::CounterText() const {
    const WorldText* text = counterText.Get();
    return text ? text->GetText() : std::string();
}

void BombController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(kCenterTag) || !Live()) return;
    if (!isTriggered) {
        // StartIdle does not clear this flag, so coming back into the reach only sets CanKill
        // again and starts no second timeline.
        isTriggered = true;
        StopIdleAndLoad();
    }
    CanKill = true;
}

void BombController::OnTriggerExit2D(engine::Collider2D& other) {
    // Once the attempt is over CanKill keeps its last value; KillCheck tests isFinished for
    // itself.
    if (!other.gameObject().CompareTag(kCenterTag) || !Live()) return;
    CanKill = false;
}

void BombController::StopIdleAndLoad() {
    if (auto* text = counterText.Get()) text->SetText("");
    // The callbacks capture this, so the link to the bomb is needed: without it a tween could call
    // into a destroyed component.
    Tween::Float(0, kFillEnd, kFillTime, [this](float v) { SetFill(v); })
        .SetEase(engine::Ease::Linear)
        .OnStart([this] {
            if (auto* a = circleAnimation.Get()) a->Play();
        })
        .OnComplete([this] { FillComplete(); })
        .SetLink(Watch());
}

void BombController::FillComplete() {
    // The tween keeps the material it colours alive.
    if (engine::SpriteRenderer* circle = circleMesh.Get(); circle && circle->SharedMaterial()) {
        std::shared_ptr<engine::Material> m = circle->SharedMaterial();
        Tween::To([m] { return m->GetColor("_Color"); }, [m](Color c) { m->SetColor("_Color", c); }, activationColor,
                  1.0f)
            .SetLink(Watch());
    }
    if (auto* o = highLight.Get()) o->SetActive(false);
    if (auto* o = bombMain.Get()) o->SetActive(true);
    // The delay equals the length of the colour tween, so the fade begins at 2.5 s, when the
    // circle has reached activationColor.
    Tween::DelayedCall(1.0f, [this] { FadeCircle(); }).SetLink(Watch());
}

void BombController::FadeCircle() {
    // The tween keeps the material it colours alive.
    if (engine::SpriteRenderer* circle = circleMesh.Get(); circle && circle->SharedMaterial()) {
        std::shared_ptr<engine::Material> m = circle->SharedMaterial();
        Tween::To([m] { return m->GetColor("_Color"); }, [m](Color c) { m->SetColor("_Color", c); },
                  Algorithms::Alpha(activationColor, 0), 0.5f)
            .OnComplete([this] {
                if (auto* circle = circleMesh.Get()) circle->gameObject().SetActive(false);
            })
            .SetLink(Watch());
    }
    // Scheduled apart from the fade, so the countdown comes even when the circle has no material
    // to fade. It starts at 1.5 + 1 + 0.5 = 3 s.
    Tween::DelayedCall(0.5f, [this] { CountDown(); }).SetLink(Watch());
}

void BombController::CountDown() {
    Tween::Float(kCountFrom, 0, kCountTime,
                 [this](float v) {
                     // The value falls by 1 in about 1.14 s (4 / 3.5). "3" stands until it passes
                     // 2.5, "2" until 1.5 and "1" from there; below 0.5 val is 0 and the text
                     // stays "1" until Explode empties it.
                     val = engine::mathf::RoundToInt(v);
                     if (val >= 1 && val <= 3)
                         if (auto* text = counterText.Get()) text->SetText(std::to_string(val));
                 })
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Explode(); })
        .SetLink(Watch());
}

void BombController::Explode() {
    if (auto* text = counterText.Get()) text->SetText("");
    if (auto* o = bombMain.Get()) o->SetActive(false);
    if (auto* o = explosion.Get()) o->SetActive(true);
    if (auto* p = explosionParticle.Get()) p->Play();
    // The count started at 3 s and took 4 s, which gives kExplodeAt; this further second leads to
    // kKillAt. The centre can still leave the reach while the explosion plays.
    Tween::DelayedCall(1.0f, [this] { KillCheck(); }).SetLink(Watch());
}

void BombController::KillCheck() {
    PlayerController* player = playerController.Get();
    // The timeline keeps running after an attempt has ended another way, so isFinished is tested
    // again to avoid losing it twice.
    if (!CanKill || !player || player->isFinished) return;
    ContactRules::LoseAttempt(*player);
}

}  // namespace ProjectNembra
