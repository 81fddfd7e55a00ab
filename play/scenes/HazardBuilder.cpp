/*
 * Turns a level's hazard data into scene objects under the environment. Build first sets the
 * collision layers and the hook that idles the bombs, then creates lava, bombs and black holes,
 * and finally adds behaviour to traps and satellites that the caller has made. Lava drops do not
 * exist yet at that point: the spawner makes them later through the two callbacks set here. Most
 * colours are left open too; the parts are sorted into lists by colour role, on HazardColors or
 * the BombController, for painting.
 */
#include "play/scenes/HazardBuilder.h"

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/spawner/ObjectSpawner.h"
#include "engine/tween/TransformTweens.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleColorChanger.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/RingRenderer.h"
#include "engine/video/SpriteRenderer.h"
#include "play/effects/TweenAnimation.h"
#include "play/flow/PlayHooks.h"
#include "play/hazards/BlackHoleController.h"
#include "play/hazards/BombController.h"
#include "play/hazards/HazardColors.h"
#include "play/hazards/LavaController.h"
#include "play/hazards/LavaDetection.h"
#include "play/hazards/LavaDrop.h"
#include "play/hazards/RingMesh.h"
#include "play/hazards/TrapControll.h"
#include "play/player/Orbitor.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kHazardOrder = -8;  // above the obstacles, below the player
// Sets both the drop's collider and the size of its sprite, so what is seen and what is hit stay
// equal.
constexpr float kLavaRadius = 0.5f;

Object* Child(Object& parent, const std::string& name) { return Object::Create(name, parent.transform()); }

void Place(Object& o, Vec2 p) { o.transform().SetPosition({p.x, p.y, 0}); }

// The diameter is used directly as the scale, which takes the shape sprites to be one unit wide.
engine::SpriteRenderer* Disc(Object& parent, const std::string& name, float diameter, int order,
                             SpriteDescription::Shape shape = SpriteDescription::Shape::Circle) {
    Object* o = Child(parent, name);
    o->transform().SetLocalScale({diameter, diameter, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(SpriteFactory::Get(SpriteDescription::MakeShape(shape)));
    r->SetSortingOrder(order);
    return r;
}

// The setting applies to whole layers, not to single objects, so one call per build is enough.
// Lava drops sit on the obstacle layer, so bombs and black holes ignore them as well.
void IgnoreStatics() {
    using L = LevelSceneBuilder;
    constexpr int h = HazardBuilder::kHazardLayer;
    for (int other : {h, L::kObstacleLayer, L::kTargetZoneLayer, L::kWaypointLayer, L::kCameraLayer})
        engine::Physics2D::IgnoreLayerCollision(h, other);
}

void StartBombsIdle(Object& enviroment) {
    for (BombController* bomb : enviroment.GetComponentsInChildren<BombController>()) bomb->StartIdle();
}

LavaController* Lava(Object& env, const LavaData& d, size_t index) {
    Object* o = Child(env, "Lava " + std::to_string(index));
    Place(*o, d.position);
    // The spawner's x axis runs across the spout; its lava flies along `direction`.
    o->transform().SetRotation(d.direction - 90);
    auto* colors = o->AddComponent<HazardColors>();
    // The mouth is a little wider than the spout and never below 1.6: a spread of 0.4 gives 1.6, a
    // spread of 3 gives 3.6.
    auto* mouth = Disc(*o, "Mouth", std::max(1.0f, d.spread) + 0.6f, kHazardOrder);
    colors->errorParts.emplace_back(mouth);

    auto* spawner = o->AddComponent<engine::ObjectSpawner>(engine::SpawnMode::RandomGaps);
    spawner->minGap = d.minGap;
    spawner->maxGap = d.maxGap;
    spawner->firstSpawnTime = 0;
    spawner->spread = d.spread;
    // A direction of 90 gives a velocity straight up and, with the 90 taken off above, an
    // unrotated spawner.
    const Vec2 velocity = Vec2::FromAngleDeg(d.direction) * d.speed;
    // Copied out of d because the factory below runs during play, when the reference to the level
    // data may no longer hold.
    const float lifetime = d.lifetime, scaleMin = d.scaleMin, scaleMax = d.scaleMax;
    engine::Handle<HazardColors> paint(colors);
    spawner->makeObject = [velocity, lifetime, scaleMin, scaleMax](engine::ObjectSpawner& s) {
        Object* drop = Object::Create("LavaObject", s.transform());
        // Built switched off, so that no component runs half set up; the factory returns the drop
        // still inactive.
        drop->SetActive(false);
        // Build gives the satellites' LavaDetection this same tag; both sides must agree or lava
        // goes unnoticed.
        drop->SetTag(HazardBuilder::kLavaTag);
        drop->SetLayer(LevelSceneBuilder::kObstacleLayer);
        drop->AddComponent<engine::CircleCollider2D>(kLavaRadius)->SetIsTrigger(true);
        auto* inner = Child(*drop, "Core");
        // The sprite sits on a child so that its scale does not also stretch the collider on the
        // drop.
        inner->transform().SetLocalScale({2 * kLavaRadius, 2 * kLavaRadius, 1});
        auto* look = inner->AddComponent<engine::SpriteRenderer>();
        look->SetSprite(SpriteFactory::Get(SpriteDescription::MakeShape(SpriteDescription::Shape::Circle)));
        look->SetSortingOrder(kHazardOrder + 1);
        drop->AddComponent<LavaDrop>()->velocity = velocity;
        auto* spawnable = drop->AddComponent<engine::Spawnable>();
        spawnable->lifetime = lifetime;
        spawnable->scaleMin = scaleMin;
        spawnable->scaleMax = scaleMax;
        return drop;
    };
    // The colour is read at each spawn, so a repaint of HazardColors reaches the drops made after
    // it. If the colours are gone, the sprites keep what they have. The true argument includes
    // inactive children, as the drop is built inactive.
    spawner->onSpawn = [paint](Object& drop) {
        for (auto* r : drop.GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->SetColor(paint ? paint->lavaColor : r->GetColor());
    };

    auto* lava = o->AddComponent<LavaController>();
    lava->ultimateSpawner = spawner;
    lava->StartDelay = d.StartDelay;
    lava->WorkTime = d.WorkTime;
    lava->WaitTime = d.WaitTime;
    return lava;
}

BombController* Bomb(Object& env, const BombData& d, size_t index) {
    Object* o = Child(env, "Bomb " + std::to_string(index));
    o->SetLayer(HazardBuilder::kHazardLayer);
    Place(*o, d.position);
    // The data's radius is halved for everything drawn and for the trigger: a radius of 8 gives a
    // reach of 4 and a circle 8 across. The controller still receives the full value.
    const float reach = d.radius * 0.5f;
    auto* trigger = o->AddComponent<engine::CircleCollider2D>(reach);
    trigger->SetIsTrigger(true);

    auto* circle = Disc(*o, "Circle", 2 * reach, kHazardOrder);
    circle->SetColor({1, 1, 1, 0.16f});
    // Must happen before the end of this function, where the ring takes over the same material.
    circle->SetSharedMaterial(engine::Material::Create("BombCircle"));
    auto* pulse = circle->gameObject().AddComponent<TweenAnimation>();
    // The resting size is captured once, so repeated pulses start from the same target and do not
    // build on a scale caught midway.
    const Vec3 rest = circle->transform().LocalScale();
    // Six legs of 0.25 seconds make a pulse of 1.5 seconds; with Yoyo an even number of legs ends
    // back at the starting size. A circle 8 across swells to 8.32.
    pulse->animation = [rest](engine::Transform& t) {
        return engine::tweens::Scale(t, Vec3{rest.x * 1.04f, rest.y * 1.04f, 1}, 0.25f)
            .SetLoops(6, engine::LoopType::Yoyo);
    };

    Object* ringObject = Child(*o, "Ring");
    auto* ringRenderer = ringObject->AddComponent<engine::RingRenderer>();
    ringRenderer->SetSortingOrder(kHazardOrder + 1);
    auto* ring = ringObject->AddComponent<RingMesh>();
    ring->ring = ringRenderer;
    ring->thickness = 0.25f;

    // The bomb has three sets of parts: this one is visible from the start, while BombMain and
    // Explosion are built hidden.
    Object* high = Child(*o, "HighLight");
    auto* fill = Disc(*high, "Fill", 2 * reach, kHazardOrder + 1);
    fill->SetColor({1, 1, 1, 0.45f});
    auto* idleCore = Disc(*high, "Core", 1.6f, kHazardOrder + 2);

    Object* main = Child(*o, "BombMain");
    // The sorting orders stack the bomb: reach at -8, rim at -7, body at -6 and the counter on top
    // at -5.
    auto* body = Disc(*main, "Body", 2.4f, kHazardOrder + 2);
    auto* rim = Disc(*main, "Rim", 3.0f, kHazardOrder + 1, SpriteDescription::Shape::Ring);
    Object* counter = Child(*main, "Counter");
    auto* text = counter->AddComponent<WorldText>();
    text->SetSize(1.6f);
    text->SetSortingOrder(kHazardOrder + 3);
    main->SetActive(false);

    Object* boom = Child(*o, "Explosion");
    auto* flash = Disc(*boom, "Flash", 2 * reach, kHazardOrder + 2, SpriteDescription::Shape::GlowDisc);
    auto* particles = boom->AddComponent<engine::ParticleSystem>();
    particles->SetLooping(false);
    particles->SetPlayOnAwake(false);
    particles->SetDuration(0.3f);
    particles->SetStartLifetime({0.6f, 1.2f});
    // The speed grows with the reach, so the burst fits bombs of different sizes. With a reach of
    // 4 the particles fly at 3.2 to 6.4 units a second for 0.6 to 1.2 seconds, about 1.9 to 7.7
    // units if nothing slows them.
    particles->SetStartSpeed({reach * 0.8f, reach * 1.6f});
    particles->SetStartSize({0.3f, 0.8f});
    // One burst of 60 at time 0, without looping or playing on awake, so each explosion has to be
    // started explicitly.
    particles->SetBursts({engine::ParticleBurst{0, 60}});
    particles->SetShape(engine::ParticleShape::Circle);
    particles->SetShapeRadius(0.5f);
    particles->SetSortingOrder(kHazardOrder + 3);
    auto* tint = boom->AddComponent<engine::ParticleColorChanger>();
    tint->particleSystems.emplace_back(particles);
    boom->SetActive(false);

    auto* bomb = o->AddComponent<BombController>();
    bomb->activationCollider = trigger;
    bomb->highLight = high;
    bomb->bombMain = main;
    bomb->counterText = text;
    // The counter is drawn in the activation colour, on a body in the inverse colour.
    bomb->inverseColoredSprites = {engine::Handle<engine::SpriteRenderer>(idleCore),
                                   engine::Handle<engine::SpriteRenderer>(body),
                                   engine::Handle<engine::SpriteRenderer>(flash)};
    bomb->activationColoredSprites = {engine::Handle<engine::SpriteRenderer>(rim)};
    bomb->highLightSprite = fill;
    bomb->circleMesh = circle;
    bomb->circleAnimation = pulse;
    bomb->ringMesh = ring;
    bomb->radius = d.radius;
    bomb->explosion = boom;
    bomb->explosionParticle = particles;
    bomb->particleTint = tint;
    // The ring follows the reach's colour; it is painted with the idle look.
    ringRenderer->SetSharedMaterial(circle->SharedMaterial());
    return bomb;
}

// Unlike a bomb's radius, pullRadius is used unhalved: 5 gives a trigger of radius 5, a reach disc
// 10 across and an edge ring from 4.88 to 5.
BlackHoleController* BlackHole(Object& env, const BlackHoleData& d, size_t index) {
    Object* o = Child(env, "BlackHole " + std::to_string(index));
    o->SetLayer(HazardBuilder::kHazardLayer);
    Place(*o, d.position);
    o->AddComponent<engine::CircleCollider2D>(d.pullRadius)->SetIsTrigger(true);
    auto* colors = o->AddComponent<HazardColors>();
    colors->reachParts.emplace_back(Disc(*o, "Reach", 2 * d.pullRadius, kHazardOrder));
    // Its radius of 1.1 stays just inside the rim, which begins at 1.2.
    colors->darkParts.emplace_back(Disc(*o, "Middle", 2.2f, kHazardOrder + 2));
    auto* rimObject = Child(*o, "Rim");
    auto* rim = rimObject->AddComponent<engine::RingRenderer>();
    rim->SetOuterRadius(1.5f);
    rim->SetInnerRadius(1.2f);
    rim->SetSortingOrder(kHazardOrder + 1);
    colors->errorRings.emplace_back(rim);
    auto* edgeObject = Child(*o, "Edge");
    auto* edge = edgeObject->AddComponent<engine::RingRenderer>();
    edge->SetOuterRadius(d.pullRadius);
    edge->SetInnerRadius(d.pullRadius - 0.12f);
    edge->SetSortingOrder(kHazardOrder + 1);
    colors->errorRings.emplace_back(edge);
    auto* hole = o->AddComponent<BlackHoleController>();
    hole->pullRadius = d.pullRadius;
    hole->PowerMultiply = d.PowerMultiply;
    return hole;
}

}  // namespace

HazardBuilder::Parts HazardBuilder::Build(Object& enviroment, const LevelData& level, const std::vector<Object*>& traps,
                                          const std::vector<Orbitor*>& satellites) {
    IgnoreStatics();
    PlayHooks::StartBombsIdle = StartBombsIdle;
    Parts parts;
    for (size_t i = 0; i < level.lava.size(); ++i) parts.lava.push_back(Lava(enviroment, level.lava[i], i));
    for (size_t i = 0; i < level.bombs.size(); ++i) parts.bombs.push_back(Bomb(enviroment, level.bombs[i], i));
    for (size_t i = 0; i < level.blackHoles.size(); ++i)
        parts.blackHoles.push_back(BlackHole(enviroment, level.blackHoles[i], i));
    // Objects and data are paired by index, so both must be in the same order. The loop ends with
    // the shorter list: three objects and two entries give two working traps.
    for (size_t i = 0; i < traps.size() && i < level.traps.size(); ++i) {
        auto* trap = traps[i]->AddComponent<TrapControll>();
        trap->rotationInStart = level.traps[i].rotationInStart;
        trap->speed_rotation = level.traps[i].speed_rotation;
        parts.traps.push_back(trap);
    }
    for (Orbitor* satellite : satellites) {
        for (engine::Transform* c : satellite->transform().Children()) {
            // The child is found by name among the direct children; a satellite without one called
            // "Collider" gets no lava detection.
            if (c->gameObject().Name() != "Collider") continue;
            c->gameObject().AddComponent<LavaDetection>()->_tag = kLavaTag;
        }
    }
    return parts;
}

}  // namespace ProjectNembra
