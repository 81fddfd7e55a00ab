#include "play/scenes/EffectsBuilder.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/ParticleSystem.h"
#include "play/effects/FixedTrailRenderer.h"
#include "play/effects/ParallaxLayer.h"
#include "play/effects/PlayParticles.h"
#include "play/player/PlayerController.h"
#include "themes/looks/SetColors.h"

namespace ProjectNembra {

namespace {

PlayParticles* Burst(engine::Object& root, const char* name, int count, float speed, float size, float life) {
    engine::Object* o = engine::Object::Create(name, root.transform());
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->SetLooping(false);
    p->SetPlayOnAwake(false);
    p->SetDuration(0.2f);
    p->SetStartLifetime({life * 0.6f, life});
    p->SetStartSpeed({speed * 0.5f, speed});
    p->SetStartSize({size * 0.5f, size});
    p->SetBursts({engine::ParticleBurst{0, count}});
    p->SetShape(engine::ParticleShape::Circle);
    p->SetShapeRadius(0.4f);
    p->SetSimulationSpace(engine::ParticleSimulationSpace::World);
    p->SetSizeOverLifetime(1, 0);
    p->SetSortingOrder(40);
    return o->AddComponent<PlayParticles>();
}

void Parallax(SetColors* layer, float multiplier) {
    if (!layer) return;
    auto* p = layer->gameObject().AddComponent<ParallaxLayer>();
    p->multiplier = multiplier;
    p->horizontalOnly = false;
}

}  // namespace

EffectsBuilder::Parts EffectsBuilder::Build(engine::Object& root, PlayerController& player, SetColors* front,
                                            SetColors* middle, SetColors* back, engine::Object* fairyBody) {
    Parts parts;
    player.OneKillAnim = Burst(root, "OneKillAnim", 28, 7, 0.45f, 0.8f);
    PlayParticles* death = Burst(root, "DeathAnim", 70, 11, 0.6f, 1.3f);
    death->transform().SetParent(&player.transform(), false);
    player.DeathAnim = death;
    Parallax(back, 0.35f);
    Parallax(middle, 0.2f);
    Parallax(front, 0.08f);
    if (fairyBody) {
        engine::Object* trailObject = engine::Object::Create("FairyTrail", fairyBody->transform());
        auto* line = trailObject->AddComponent<engine::LineRenderer>();
        line->SetUseWorldSpace(true);
        line->SetStartWidth(0.35f);
        line->SetEndWidth(0.04f);
        line->SetSortingOrder(19);
        auto* trail = trailObject->AddComponent<FixedTrailRenderer>();
        trail->IsFairy = true;
        trail->time = 0.6f;
        trail->lr = line;
        parts.fairyLine = line;
    }
    return parts;
}

}  // namespace ProjectNembra
