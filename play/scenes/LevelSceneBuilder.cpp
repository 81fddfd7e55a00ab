/*
 * Turns one level's data into a scene of live objects. A one-shot builder makes the player, target
 * zone, obstacles, hazards, fairy, camera and decorations under a switched-off root, then switches
 * the root on so that they wake together. Its steps share a parts record: each stores pointers
 * there that later steps read, so their order matters. The painter and the level attempt come near
 * the end because they collect what the others made. A play area skips the attempt and what serves
 * it. The scenes are registered by name, and loading one reads its level file and builds from it.
 */
#include "play/scenes/LevelSceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "core/registry/Gaming.h"
#include "engine/camera/Confiner.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/DesktopControls.h"
#include "engine/touch/Selectable.h"
#include "engine/touch/TouchSelector.h"
#include "engine/tween/PathAnimator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "play/contacts/CollisionDetection.h"
#include "play/contacts/CollisionFullDetection.h"
#include "play/contacts/DeathEffect.h"
#include "play/contacts/DeathFlash.h"
#include "play/contacts/ObstacleAlert.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/effects/PlayParticles.h"
#include "play/effects/TweenAnimation.h"
#include "play/fairy/FairyController.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/flow/ChangeConfiner.h"
#include "play/flow/LevelController.h"
#include "play/flow/LevelDesigner.h"
#include "play/flow/LevelScenerio.h"
#include "play/levels/LevelFile.h"
#include "play/player/KeyHint.h"
#include "play/player/OrbitDetection.h"
#include "play/player/OrbitGenerator.h"
#include "play/player/Orbitor.h"
#include "play/player/PathOrganizer.h"
#include "play/player/PlayerController.h"
#include "play/scenes/EffectsBuilder.h"
#include "play/scenes/HazardBuilder.h"
#include "play/scenes/HintBuilder.h"
#include "play/scenes/LevelTextColor.h"
#include "play/scenes/NavigationBuilder.h"
#include "play/scenes/ObstacleShade.h"
#include "play/scenes/WarningBuilder.h"
#include "play/sound/OrbitTapSound.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/ObstacleStyle.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/SetColors.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/looks/TargetZoneStyle.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drawing order of the level's layers (the player's parts sit at 0 and above).
constexpr int kBackOrder = -40;
// The steps of ten leave room for offsets inside a layer: a middle decoration of shade 3 draws at
// -27, still behind the front layer's -20.
constexpr int kMiddleOrder = -30;
constexpr int kFrontOrder = -20;
constexpr int kObstacleOrder = -10;
constexpr int kTargetZoneOrder = -5;
constexpr int kDustOrder = -15;
constexpr int kKeyHintOrder = 8;
constexpr int kTrailOrder = 2;
// Seconds a trail particle lives and its size at birth, in world units.
constexpr float kTrailLifetime = 0.9f;
constexpr float kTrailSize = 0.55f;
constexpr int kBurstOrder = 12;
// Above the fairy's 21 and the bursts' 12, so the flash covers them too.
constexpr int kFlashOrder = 40;

// The death flash's square, in world units: more than any view of a level shows.
constexpr float kFlashCover = 200;
// Room given around the centre when it is put back after a continue.
constexpr float kRebornRadius = 6;
// The obstacle alert reaches this far beyond the outer orbit.
constexpr float kAlertMargin = 2.5f;
// Dust is born within this distance of the player.
constexpr float kDustRadius = 18;
// Height of a satellite's key label in world units.
constexpr float kKeyHintSize = 0.8f;
// The main scene's HUD marker of the player.
constexpr const char* kPlayerIndicatorName = "PlayerIndicator";

// The swatch names of the obstacle group, darkest first.
constexpr const char* kShadeNames[4] = {"DarkColor", "MediumDarkColor", "MediumLightColor", "LightColor"};

// The look's sprites are drawn one standard size across; the part's collider is larger.
void ScaleLook(Object& part, float colliderRadius) {
    // The factor is the collider's diameter over the standard sprite size. It multiplies the scale
    // the part already has, which keeps the part's own proportions, so a second call on the same
    // part would enlarge it again.
    const float k = 2 * colliderRadius / SpriteFactory::kStandardSize;
    const Vec3 s = part.transform().LocalScale();
    part.transform().SetLocalScale({s.x * k, s.y * k, s.z});
}

// The touched satellite's shake: its main sprite swells a little and back, twice.
TweenAnimation* Shake(Object& main) {
    auto* shake = main.AddComponent<TweenAnimation>();
    // The resting scale is read now, so the sprite must have its final size before this is called.
    // The animation aims at 1.15 times this stored value, and the target therefore does not creep
    // up from one play to the next. Four yoyo legs go out, back, out and back, and an even count
    // ends at rest.
    const Vec3 rest = main.transform().LocalScale();
    shake->animation = [rest](engine::Transform& t) {
        return engine::tweens::Scale(t, Vec3{rest.x * 1.15f, rest.y * 1.15f, rest.z}, 0.06f)
            .SetLoops(4, engine::LoopType::Yoyo);
    };
    return shake;
}

Object* Child(Object& parent, const std::string& name) { return Object::Create(name, parent.transform()); }

// Sets a world position, also for an object under a moved parent. Obstacles below a trap's pivot
// therefore add the pivot's place themselves.
void Place(Object& o, Vec2 p) { o.transform().SetPosition({p.x, p.y, 0}); }

// Corner i lies at 360 * i / corners degrees, so four corners give 0, 90, 180 and 270. The first
// point is not repeated at the end.
std::vector<Vec2> CircleOutline(float radius, int corners) {
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(corners));
    for (int i = 0; i < corners; ++i) out.push_back(Vec2::FromAngleDeg(360.0f * i / corners) * radius);
    return out;
}

// The plain average of the corners, not the centre of the area: corners crowded on one side pull
// it that way. For (0,0), (4,0), (4,2) and (0,2) it is (2,1). An empty list returns before the
// division by its size.
Vec2 Centroid(const std::vector<Vec2>& points) {
    Vec2 sum;
    for (Vec2 p : points) sum = sum + p;
    return points.empty() ? sum : sum * (1.0f / static_cast<float>(points.size()));
}

// Made for a single Run. It keeps references to the scene and the level data, so both must outlive
// it, while the objects it creates belong to the scene and live on after it.
class Builder {
public:
    // A play area leaves out the level attempt and everything only it drives: the fairy,
    // the camera rig, the camera areas, the hint and the banner.
    Builder(engine::Scene& scene, const LevelData& level, bool playArea)
        : scene_(scene), level_(level), playArea_(playArea) {}

    LevelSceneBuilder::Parts Run() {
        // Everything is made under a switched-off root so that each part wakes with its
        // fields filled, also in a scene that is already loaded.
        Object* root = Object::Create("Level", &scene_);
        root->SetActive(false);
        parts_.root = root;

        // The order below carries dependencies. The controller object comes before the player,
        // whose satellites take key slots from it. The player comes before the environment,
        // warnings and effects, which use its object or satellites. The fairy comes before the
        // effects builder and the painter, and the camera before its areas, which need the
        // confiner. Moving a step up can hand it a pointer that is not set yet.
        IgnoreStaticPairs();
        DeathEffectPart();
        LevelControllerPart();
        BornPosition();
        PlayerPart();
        TargetZonePart();
        EnviromentPart();
        if (!playArea_) {
            FairyPart();
            CameraPart();
            ConfinerParts();
        }
        BackgroundParts();
        TextParts();
        WarningParts();
        DeathFlashPart();
        EffectParts();
        fairyLine_ = EffectsBuilder::Build(parts_.backgroundFront, parts_.backgroundMiddle, parts_.backgroundBack,
                                           parts_.fairyObj)
                         .fairyLine;
        // Needs parts_.root alone, but is left out of a play area even when the level offers the
        // hint.
        if (!playArea_ && HintBuilder::Offers(level_)) parts_.hint = HintBuilder::Build(*parts_.root, level_);
        RebornCorrectionPart();
        PainterPart();
        if (!playArea_) {
            parts_.banner = LevelScenerio::Build(&scene_);
            ControllerPart();
        }

        // Everything built so far wakes here, so whatever a part reads on waking has to be
        // assigned above this line.
        root->SetActive(true);
        // Returned by value: the pointers in it refer to scene objects and stay usable when the
        // builder itself is gone.
        return parts_;
    }

private:
    // The static parts of a level never need to meet each other in the physics world.
    static void IgnoreStaticPairs() {
        using L = LevelSceneBuilder;
        // Set per pair of layers and not per object, so building another level just sets the same
        // pairs again. The player's layer is in none of them, which leaves the satellites meeting
        // obstacles, waypoints, switch zones and the target zone.
        engine::Physics2D::IgnoreLayerCollision(L::kObstacleLayer, L::kObstacleLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kObstacleLayer, L::kWaypointLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kObstacleLayer, L::kCameraLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kObstacleLayer, L::kTargetZoneLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kWaypointLayer, L::kWaypointLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kWaypointLayer, L::kCameraLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kCameraLayer, L::kCameraLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kTargetZoneLayer, L::kWaypointLayer);
        engine::Physics2D::IgnoreLayerCollision(L::kTargetZoneLayer, L::kCameraLayer);
    }

    void DeathEffectPart() {
        auto* effect = parts_.root->AddComponent<DeathEffect>();
        // DeathFlashPart reads this flag later to choose which events to listen to, so it has to
        // be filled in first.
        effect->WantDelay = level_.deathEffect.WantDelay;
        effect->delay = level_.deathEffect.delay;
        parts_.deathEffect = effect;
    }

    // The death effect's show: a flash of the palette's error colour over the view, at once
    // and (with the delayed part) again softer when the delay has passed. Made once the
    // player exists, whose place the flash covers.
    void DeathFlashPart() {
        // A child of the player, so the square travels with it and needs no placing when a death
        // happens.
        Object* o = Child(*parts_.player, "DeathFlash");
        o->transform().SetLocalScale({kFlashCover, kFlashCover, 1});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        SpriteDescription square = SpriteDescription::MakeShape(SpriteDescription::Shape::RoundedRect, "square");
        square.corner = 0;
        sprite->SetSprite(SpriteFactory::Get(square));
        // Clear until the first pulse; the object itself stays switched on the whole time.
        sprite->SetColor(engine::Color::Clear());
        sprite->SetSortingOrder(kFlashOrder);
        auto* flash = o->AddComponent<DeathFlash>();
        flash->sprite = sprite;
        DeathEffect* effect = parts_.deathEffect;
        // With a delay there are two moments, so a strong pulse answers the immediate event and a
        // soft one the later event. Without it, the strong pulse hangs on onDeath alone. The
        // handles let an event that outlasts the flash pass without effect.
        if (effect->WantDelay) {
            effect->onDeathImmediately.Add([h = engine::Handle<DeathFlash>(flash)] {
                if (DeathFlash* f = h.Get()) f->Pulse(DeathFlash::kStrong);
            });
            effect->onDeath.Add([h = engine::Handle<DeathFlash>(flash)] {
                if (DeathFlash* f = h.Get()) f->Pulse(DeathFlash::kSoft);
            });
        } else {
            effect->onDeath.Add([h = engine::Handle<DeathFlash>(flash)] {
                if (DeathFlash* f = h.Get()) f->Pulse(DeathFlash::kStrong);
            });
        }
    }

    // Switched on for a while when the player is put back after a continue: a ring around
    // the centre that shows the room the player is given.
    void RebornCorrectionPart() {
        Object* o = Child(*parts_.player, "RebornCorrectionCollider");
        o->SetLayer(LevelSceneBuilder::kPlayerLayer);
        o->AddComponent<engine::CircleCollider2D>(kRebornRadius)->SetIsTrigger(true);
        auto* ring = o->AddComponent<engine::SpriteRenderer>();
        SpriteDescription d = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring, "reborn ring");
        d.thickness = 0.04f;
        ring->SetSprite(SpriteFactory::Get(d));
        ring->SetColor({1, 1, 1, 0.35f});
        ring->SetSortingOrder(1);
        o->transform().SetLocalScale({2 * kRebornRadius, 2 * kRebornRadius, 1});
        // Handed to the level attempt in ControllerPart, which is why it must exist by then.
        o->SetActive(false);
        parts_.rebornCorrectionCollider = o;
    }

    // A burst of particles played on demand (the player's loss, impact and one-kill effects).
    static PlayParticles* Burst(Object& parent, const char* name, int count, engine::MinMaxCurve speed,
                                engine::MinMaxCurve size, engine::MinMaxCurve lifetime) {
        // With a rate of zero, the single burst at time 0 is the sole source of particles, so
        // `count` of them leave together when the effect is played. World space leaves them where
        // they were born even if the parent moves on. Unscaled time keeps them moving while the
        // game's time is slowed or stopped.
        Object* o = Child(parent, name);
        auto* p = o->AddComponent<engine::ParticleSystem>();
        p->SetPlayOnAwake(false);
        p->SetLooping(false);
        p->SetDuration(0.2f);
        p->SetRateOverTime(0);
        p->SetBursts({{0, count, 1, 0.01f}});
        p->SetSimulationSpace(engine::ParticleSimulationSpace::World);
        p->SetStartSpeed(speed);
        p->SetStartSize(size);
        p->SetStartLifetime(lifetime);
        p->SetShapeRadius(0.3f);
        p->SetSizeOverLifetime(1, 0);
        p->SetUseUnscaledTime(true);
        p->SetSortingOrder(kBurstOrder);
        return o->AddComponent<PlayParticles>();
    }

    void EffectParts() {
        // Set by PlayerPart, so this step cannot run before it.
        PlayerController* pc = parts_.playerController;
        // The death burst leaves from the centre's place.
        PlayParticles* death = Burst(*parts_.player, "DeathParticles", 48, {2.0f, 7.0f}, {0.25f, 0.6f}, {0.6f, 1.3f});
        pc->DeathAnim = death;
        // These two bursts hang below the level root, so unlike the death burst they do not follow
        // the player.
        Object* effects = Child(*parts_.root, "Effects");
        pc->OneKillAnim = Burst(*effects, "OneKillParticles", 28, {1.5f, 5.0f}, {0.2f, 0.5f}, {0.4f, 0.9f});
        pc->ImpactAnim = Burst(*effects, "ImpactParticles", 18, {1.0f, 4.0f}, {0.15f, 0.35f}, {0.3f, 0.7f});
        parts_.deathParticles = &death->gameObject();
        parts_.oneKillParticles = &pc->OneKillAnim->gameObject();
        parts_.impactParticles = &pc->ImpactAnim->gameObject();

        // A light tap when an obstacle comes within reach of the outer orbit.
        Object* alert = Child(*parts_.player, "ObstacleAlert");
        // On the player's layer so that the trigger still meets obstacles. An outer orbit of 4
        // gives it a radius of 6.5; as a trigger it reports contacts without pushing anything.
        alert->SetLayer(LevelSceneBuilder::kPlayerLayer);
        alert->AddComponent<engine::CircleCollider2D>(level_.player.OuterOrbitRadius() + kAlertMargin)
            ->SetIsTrigger(true);
        parts_.obstacleAlert = alert->AddComponent<ObstacleAlert>();

        // Dust drifting around the player, coloured by the painter.
        Object* dust = Child(*parts_.player, "DotParticles");
        auto* dots = dust->AddComponent<engine::ParticleSystem>();
        // World space again: specks stay behind as the player moves past, instead of being carried
        // along with it.
        dots->SetSimulationSpace(engine::ParticleSimulationSpace::World);
        dots->SetShapeRadius(kDustRadius);
        dots->SetRateOverTime(6);
        dots->SetStartLifetime({5.0f, 9.0f});
        dots->SetStartSpeed({0.05f, 0.35f});
        dots->SetStartSize({0.08f, 0.22f});
        dots->SetSizeOverLifetime(1, 0.3f);
        // A ceiling with room to spare: 6 specks a second living 9 seconds at the longest make
        // about 54 at a time.
        dots->SetMaxParticles(80);
        dots->SetSortingOrder(kDustOrder);
        parts_.dotParticles.push_back(dots);
    }

    void LevelControllerPart() {
        Object* o = Child(*parts_.root, "LevelController");
        parts_.levelController = o;
        parts_.touchSelector = o->AddComponent<engine::TouchSelector>();
        // Between attempts a touch that lands on a button or a view on top (Play, the
        // after-game view, a pop-up) is the UI's, not a satellite's behind it. While an
        // attempt is live the satellites come first: the HUD over the play area (the minimap)
        // must not swallow the touch of a satellite that flies under it.
        parts_.touchSelector->SetBlocker([](Vec2 screen) {
            // Looked up at each touch, because the player and its state change after this is set.
            // No registered player counts as no live attempt, so the UI then keeps its touches.
            // The player is built with isFinished true, which gives the UI priority until an
            // attempt starts.
            const PlayerController* player = Gaming::playerController.Get();
            const bool live = player && !player->isFinished;
            return !live && engine::UISystem::IsPointerOverUI(screen);
        });
        // Keys and latch clicks as more fingers, for a mouse and a keyboard.
        auto* controls = o->AddComponent<engine::DesktopControls>();
        // The slots of these controls are still empty; KeyHintPart adds one for each satellite as
        // it is built, up to the slot limit.
        controls->selector = parts_.touchSelector;
        parts_.desktopControls = controls;
    }

    // The level attempt, on the object of its touch selector, once every part exists.
    void ControllerPart() {
        // The root is still switched off, so the component does not wake until the fields below
        // are filled.
        auto* c = parts_.levelController->AddComponent<LevelController>();
        c->touchSelector = parts_.touchSelector;
        c->vcam = parts_.vcam;
        c->vcamDolly = parts_.vcamDolly;
        c->dollyPath = parts_.dollyPath;
        c->playerController = parts_.playerController;
        c->targetGroup = parts_.targetGroup;
        c->Enviroment = parts_.enviroment;
        c->FairyObj = parts_.fairyObj;
        c->RebornCorrectionCollider = parts_.rebornCorrectionCollider;
        // A pointer to the marker's transform, not a copy of its position; it holds as long as the
        // marker object does.
        c->playerBornPosition = &parts_.playerBornPosition->transform();
        // Built inside this step, so a play area gets no navigation. The two elements it returns
        // stand for the fairy and the target.
        const NavigationBuilder::Parts nav = NavigationBuilder::Build(*parts_.root, parts_.fairyObj);
        c->navigationSystem = nav.system;
        c->navigationCanvas = nav.canvas;
        c->fairyElement = nav.fairyElement;
        c->targetElement = nav.targetElement;
        c->LevelName = level_.LevelName;
        c->Level = level_.Level;
        parts_.controller = c;
    }

    void PainterPart() {
        // Copies pointers as they are at this moment, so it has to follow the background, fairy
        // and effects steps. A particle system added to dotParticles later would go uncoloured.
        auto* painter = Child(*parts_.root, "LevelDesigner")->AddComponent<LevelDesigner>();
        painter->LevelId = level_.LevelId;
        painter->backgroundObjsFrontColor = parts_.backgroundFront;
        painter->backgroundObjsMiddleColor = parts_.backgroundMiddle;
        painter->backgroundObjsBackColor = parts_.backgroundBack;
        // Both of these stay null when no fairy was built, in a play area or in a level without
        // one.
        painter->fairyCenter = fairyCenter_;
        painter->fairyBloom = fairyBloom_;
        painter->fairyLineRenderer = fairyLine_;
        // The camera fade belongs to the main scene; it is taken when that scene is up.
        if (Object* fade = Gaming::fadeView.Get())
            painter->cameraFadeSprite = fade->GetComponent<engine::SpriteRenderer>();
        // The HUD belongs to the main scene too; its player marker takes the centre's colour.
        // (It hides with its row between attempts, so it is looked for among the inactive too.)
        for (engine::UIImage* image : Object::FindObjectsOfType<engine::UIImage>(true))
            if (image->gameObject().Name() == kPlayerIndicatorName) painter->PlayerIndicator = image;
        // Without a fairy there is no line display to hand over, and its text is held by a handle
        // that has to be checked too.
        if (parts_.fairyController)
            if (engine::UIText* lines = parts_.fairyController->idomText.Get()) painter->uiTexts.emplace_back(lines);
        for (engine::ParticleSystem* dots : parts_.dotParticles) painter->dotParticles.emplace_back(dots);
        painter->fairyParticles = fairyParticles_;
        painter->fairyLineRenderer = fairyLine_;
        parts_.painter = painter;
    }

    void BornPosition() {
        // A marker apart from the player: the player flies off during an attempt, while this keeps
        // the starting place for the level attempt to use.
        parts_.playerBornPosition = Child(*parts_.root, "PlayerBornPosition");
        Place(*parts_.playerBornPosition, level_.playerBornPosition);
    }

    void PlayerPart() {
        const PlayerData& data = level_.player;
        Object* player = Child(*parts_.root, LevelSceneBuilder::kPlayerName);
        player->SetLayer(LevelSceneBuilder::kPlayerLayer);
        Place(*player, level_.playerBornPosition);
        parts_.player = player;

        Object* centre = Child(*player, LevelSceneBuilder::kCenterName);
        centre->SetTag(LevelSceneBuilder::kCenterTag);
        centre->SetLayer(LevelSceneBuilder::kPlayerLayer);
        auto* generator = centre->AddComponent<OrbitGenerator>();
        generator->offset = data.offset;
        generator->waypointCount = data.waypointCount;
        CenterStyle::BuildParts(*centre);
        // The look names its parts, and just these three are fitted to the centre's collider;
        // other children keep the scale the look gave them.
        for (engine::Transform* c : centre->transform().Children()) {
            const std::string& n = c->gameObject().Name();
            if (n == CenterStyle::kBaseCircleName || n == CenterStyle::kDiamondName || n == CenterStyle::kShadowName)
                ScaleLook(c->gameObject(), LevelSceneBuilder::kCenterRadius);
        }
        // A trigger with the same radius the sprites were scaled to, so what is seen and what is
        // hit agree.
        centre->AddComponent<engine::CircleCollider2D>(LevelSceneBuilder::kCenterRadius)->SetIsTrigger(true);
        parts_.centre = centre;

        // CameraPart finds this object again by its name, so the name must stay the shared
        // constant.
        Object* pivot = Child(*player, LevelSceneBuilder::kPivotName);

        // The order in the level data carries through: k names the orbit, and the satellites also
        // enter the parts list and take their key slots in this order.
        for (size_t k = 0; k < data.satellites.size(); ++k) Satellite(*player, *centre, data.satellites[k], k);

        auto* body = player->AddComponent<engine::Rigidbody2D>();
        // No gravity pulls on the player, and the frozen rotation keeps physics from turning the
        // body and the orbits that hang below it.
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);

        auto* pc = player->AddComponent<PlayerController>();
        pc->pivotCenter = &pivot->transform();
        pc->SpeedMultiply = data.SpeedMultiply;
        pc->CameraMultiply = data.CameraMultiply;
        pc->CanDetectForward = data.CanDetectForward;
        pc->OffsetCenter = data.OffsetCenter;
        pc->DetectionRadius = data.DetectionRadius;
        pc->ManuelPercentage = data.ManuelPercentage;
        pc->percentageMine = data.percentageMine;
        pc->percentageVesk = data.percentageVesk;
        // A mask with one bit set, which leaves hazards and the target zone out of this search.
        pc->layerMask = engine::LayerBit(LevelSceneBuilder::kObstacleLayer);
        // No attempt runs until the level attempt starts one.
        pc->isFinished = true;
        parts_.playerController = pc;
    }

    void Satellite(Object& player, Object& centre, const SatelliteData& data, size_t k) {
        // Three levels deep: the orbit object carries the look, the satellite below it carries
        // touch and motion, and a further child carries the collider.
        Object* orbit = Child(player, "Orbit " + std::to_string(k));
        orbit->SetLayer(LevelSceneBuilder::kPlayerLayer);
        Object* o = Child(*orbit, OrbitStyle::kSatelliteName);
        o->SetLayer(LevelSceneBuilder::kPlayerLayer);
        auto* selectable = o->AddComponent<engine::Selectable>();
        auto* sat = o->AddComponent<Orbitor>();
        // The clicks: the sound scene wires the clips in.
        o->AddComponent<OrbitTapSound>();
        // Must come before the loop over the satellite's children, which searches for the look's
        // parts by name. With no parts there, the line, trail and shake would stay unset.
        auto* look = OrbitStyle::BuildParts(*orbit);
        look->IsMine = data.isMine;

        sat->isMine = data.isMine;
        sat->Center = &centre.transform();
        if (data.pathOrganizer) {
            // Each satellite gets a route object of its own, copied from the data, so changing one
            // leaves the others as they are. Without route data the Orbitor's own value is left
            // untouched.
            auto route = std::make_shared<PathOrganizer>();
            route->Name = data.pathOrganizer->Name;
            route->Movement = data.pathOrganizer->Movement;
            sat->pathOrganizer = std::move(route);
        }
        sat->closePath = data.closePath;
        sat->travelMode = data.travelMode;
        sat->_AnimationTime = data._AnimationTime;
        sat->_Animation = data._Animation;
        sat->IsForShortPath = data.IsForShortPath;
        sat->myLineOffset = data.myLineOffset;
        sat->targetLineOffset = data.targetLineOffset;
        sat->difference = data.difference;
        // Sorts the look's parts by name: the line and the trail are handed to the Orbitor, and
        // the visible sprites are fitted to the collider. A name that matches none of the tests is
        // passed over.
        for (engine::Transform* c : o->transform().Children()) {
            Object& child = c->gameObject();
            const std::string& n = child.Name();
            if (n == OrbitStyle::kLineName) sat->_line = &child;
            if (n == OrbitStyle::kFastEffectName) {
                sat->FastEffect = &child;
                // The held satellite's trail: long enough to show the swing behind it.
                if (auto* trail = child.GetComponent<engine::ParticleSystem>()) {
                    trail->SetStartLifetime(kTrailLifetime);
                    trail->SetStartSize(kTrailSize);
                    trail->SetSortingOrder(kTrailOrder);
                }
            }
            if (n == OrbitStyle::kMainName || n == OrbitStyle::kBloomName || n == OrbitStyle::kShadowName ||
                n == OrbitStyle::kAdditionalName || n == OrbitStyle::kTextName)
                ScaleLook(child, LevelSceneBuilder::kSatelliteRadius);
            // Placed after the scaling above because Shake stores the sprite's scale at the time
            // it is called; the other way round it would swell from the unfitted size.
            if (n == OrbitStyle::kMainName) sat->VibrateAnim = Shake(child);
        }

        // The collider has an object of its own because it carries the satellite's tag, by which a
        // contact can tell it from other player parts such as the centre.
        Object* hit = Child(*o, "Collider");
        hit->SetTag(LevelSceneBuilder::kSatelliteTag);
        hit->SetLayer(LevelSceneBuilder::kPlayerLayer);
        hit->AddComponent<engine::CircleCollider2D>(LevelSceneBuilder::kSatelliteRadius)->SetIsTrigger(true);
        auto* probe = hit->AddComponent<OrbitDetection>();
        // The same radius as the trigger, so the probe searches with the size that really
        // collides.
        probe->radius = LevelSceneBuilder::kSatelliteRadius;
        probe->layerMask = engine::LayerBit(LevelSceneBuilder::kObstacleLayer);
        // Hazards and warnings take this list later, so it has to be complete before their steps.
        parts_.satellites.push_back(sat);
        KeyHintPart(*o, *look, centre, *selectable);
    }

    // The key that holds this satellite on a desktop, beside it.
    void KeyHintPart(Object& satellite, OrbitStyle& look, Object& centre, engine::Selectable& selectable) {
        engine::DesktopControls* controls = parts_.desktopControls;
        // The next free slot is the number already taken, so the first satellite gets slot 0 and
        // the second slot 1. Past the last slot the satellite is left without key and label, and
        // is still playable by touch.
        const int slot = static_cast<int>(controls->slots.size());
        if (slot >= engine::DesktopControls::kSlotCount) return;
        // Added before the label is made, so the slot and the key shown for it come from the same
        // number.
        controls->slots.emplace_back(&selectable);
        Object* o = Child(satellite, "KeyHint");
        auto* text = o->AddComponent<WorldText>();
        text->SetText(engine::DesktopControls::KeyLabel(slot));
        text->SetSize(kKeyHintSize);
        // Starts invisible; the KeyHint below receives the text along with the look, satellite and
        // centre it works from.
        text->SetColor(engine::Color::Clear());
        text->SetSortingOrder(kKeyHintOrder);
        auto* hint = o->AddComponent<KeyHint>();
        hint->text = text;
        hint->look = &look;
        hint->satellite = &satellite;
        hint->centre = &centre;
    }

    void TargetZonePart() {
        const TargetZoneData& data = level_.targetZone;
        Object* zone = Child(*parts_.root, LevelSceneBuilder::kTargetZoneName);
        zone->SetLayer(LevelSceneBuilder::kTargetZoneLayer);
        Place(*zone, data.position);
        // The look's sprites are one unit across: the zone's scale makes them its diameter.
        const float d = 2 * data.radius;
        zone->transform().SetLocalScale({d, d, 1});
        TargetZoneStyle* look = TargetZoneStyle::BuildParts(*zone);
        // The disc draws at -5 and its shadow at -6, both in front of the obstacles at -10.
        if (auto* circle = look->circleSprite.Get()) circle->SetSortingOrder(kTargetZoneOrder);
        if (auto* shadow = look->shadowSprite.Get()) shadow->SetSortingOrder(kTargetZoneOrder - 1);
        // The radius is in the zone's own scale: a data radius of 3 gives a scale of 6, and 0.5 *
        // 6 is 3 again. Putting the data radius here would apply it twice.
        zone->AddComponent<engine::CircleCollider2D>(0.5f)->SetIsTrigger(true);
        auto* detection = zone->AddComponent<TargetZoneDetection>();
        detection->DeathEffectEnabled = data.DeathEffectEnabled;
        parts_.targetZone = zone;
        parts_.targetZoneDetection = detection;
    }

    void EnviromentPart() {
        Object* env = Child(*parts_.root, LevelSceneBuilder::kEnviromentName);
        parts_.enviroment = env;

        // The shade group stays active in the menu view (where the environment is off), so
        // a repaint there reaches its swatches; the obstacles take the colours when shown.
        Object* group = Child(*parts_.root, "Obstacles");
        parts_.obstacleStyle = group->AddComponent<ObstacleStyle>();
        // The position of a name in this list is the shade number, so reordering the names would
        // recolour the obstacles. The swatches must be made before the first obstacle, which picks
        // one of them by index.
        for (const char* name : kShadeNames) {
            // A swatch draws nothing itself (no sprite); the painter colours it.
            auto* swatch = Child(*group, name)->AddComponent<engine::SpriteRenderer>();
            swatch->SetColor(engine::Color::White());
            swatches_.push_back(swatch);
        }

        // The empty origin stands for the world origin, since these points are already world
        // positions.
        for (size_t i = 0; i < level_.obstacles.size(); ++i) Obstacle(*env, level_.obstacles[i], {}, i);

        for (size_t t = 0; t < level_.traps.size(); ++t) {
            const TrapData& trap = level_.traps[t];
            // The obstacles become children of this pivot, so turning it swings them around the
            // trap's position.
            Object* pivot = Child(*env, "Trap " + std::to_string(t));
            Place(*pivot, trap.position);
            // The trap's turning belongs to the hazards; its obstacles are placed here.
            for (size_t i = 0; i < trap.obstacles.size(); ++i) Obstacle(*pivot, trap.obstacles[i], trap.position, i);
            // Pushed in the level's order, which HazardBuilder expects when it matches pivots to
            // trap data.
            parts_.traps.push_back(pivot);
        }

        // Runs after the loop above and after PlayerPart, because it needs the finished pivots and
        // the satellites that get lava detectors.
        HazardBuilder::Parts hazards = HazardBuilder::Build(*env, level_, parts_.traps, parts_.satellites);
        parts_.lava = std::move(hazards.lava);
        parts_.bombs = std::move(hazards.bombs);
        parts_.blackHoles = std::move(hazards.blackHoles);
        parts_.trapControls = std::move(hazards.traps);
    }

    void WarningParts() {
        // The mask holds the obstacle layer alone, so the reach of a bomb or black hole does not
        // set off these warnings.
        WarningBuilder::Parts w = WarningBuilder::Build(*parts_.root, *parts_.player, parts_.satellites,
                                                        engine::LayerBit(LevelSceneBuilder::kObstacleLayer));
        parts_.longWarnings = std::move(w.longRange);
        parts_.shortWarnings = std::move(w.shortRange);
        parts_.collisionsAround = w.around;
        parts_.forwardBanner = w.banner;
    }

    // An obstacle under `parent`; its outline is given relative to `origin` (the trap's
    // pivot, or the world origin).
    void Obstacle(Object& parent, const ObstacleData& data, Vec2 origin, size_t index) {
        // The index counts within one list, so fallback names start at 0 again under each trap and
        // are not unique across the level.
        const std::string name = data.name.empty() ? "Obstacle " + std::to_string(index) : data.name;
        Object* o = Child(parent, name);
        o->SetTag(LevelSceneBuilder::kObstacleTag);
        o->SetLayer(LevelSceneBuilder::kObstacleLayer);
        std::vector<Vec2> outline;
        // A circle collides as a true circle; the many-cornered outline made for it serves the
        // drawing alone.
        if (data.shape == ObstacleData::Shape::Circle) {
            Place(*o, origin + data.center);
            o->AddComponent<engine::CircleCollider2D>(data.radius);
            outline = CircleOutline(data.radius, LevelSceneBuilder::kCircleCorners);
        } else {
            // Placed at its centroid so that it turns and scales about itself.
            const Vec2 c = Centroid(data.points);
            Place(*o, origin + c);
            for (Vec2 p : data.points) outline.push_back(p - c);
            o->AddComponent<engine::PolygonCollider2D>(outline);
        }
        auto* shape = o->AddComponent<engine::SpriteShapeRenderer>();
        // The outline is moved away here, so the collider above has to be given it first.
        shape->SetPoints(std::move(outline));
        shape->SetSortingOrder(kObstacleOrder);
        auto* shade = o->AddComponent<ObstacleShade>();
        // The clamp keeps the lookup on the next line inside the four swatches: a shade of 7 is
        // taken as 3 and -1 as 0.
        shade->shade = std::clamp(data.shade, 0, 3);
        shade->swatch = swatches_[static_cast<size_t>(shade->shade)];
        shade->outline = shape;
        shade->deadly = data.deadly;
        // Exactly one of the two detectors is added, with the same tag and safe-start settings. A
        // deadly obstacle is listed twice, here and in the full list below.
        if (data.deadly) {
            auto* d = o->AddComponent<CollisionFullDetection>();
            d->_tag = data._tag;
            d->MakeSafeStart = data.MakeSafeStart;
            parts_.deadlyObstacles.push_back(o);
        } else {
            auto* d = o->AddComponent<CollisionDetection>();
            d->_tag = data._tag;
            d->MakeSafeStart = data.MakeSafeStart;
        }
        parts_.obstacles.push_back(o);
    }

    void FairyPart() {
        // A level may have no fairy. The fairy fields then stay unset, and later steps have to
        // allow for that.
        if (!level_.fairy) return;
        const FairyData& data = *level_.fairy;

        // Waypoints first: the fairy collects them when it wakes.
        std::vector<Vec3> route;
        for (const FairyWaypointData& w : data.waypoints) {
            Object* o = Child(*parts_.root, LevelSceneBuilder::kWaypointName);
            o->SetLayer(LevelSceneBuilder::kWaypointLayer);
            Place(*o, w.position);
            o->transform().SetRotation(w.rotation);
            auto* box = o->AddComponent<engine::BoxCollider2D>(Vec2{w.width, w.height});
            // The box is where the player sets the waypoint off, and m_TargetPosition is where the
            // fairy's route goes. The two are independent, so moving one does not move the other.
            box->SetOffset({w.offsetX, w.offsetY});
            box->SetIsTrigger(true);
            auto* wp = o->AddComponent<FairyWaypoint>();
            wp->Index = w.Index;
            wp->width = w.width;
            wp->height = w.height;
            wp->offsetX = w.offsetX;
            wp->offsetY = w.offsetY;
            wp->col = box;
            wp->m_TargetPosition = Vec3(w.m_TargetPosition);
            parts_.waypoints.push_back(wp);
            // Route point k of the fairy belongs to the waypoint numbered k.
            const size_t slot = static_cast<size_t>(std::max(1, w.Index) - 1);
            // Numbers count from 1, and anything lower also lands in slot 0. If waypoint 3 comes
            // first, the route grows to three points that hold its target, and waypoints 1 and 2
            // overwrite theirs when they arrive. A number that is missing keeps the filler, and of
            // two equal numbers the later one wins.
            if (route.size() <= slot) route.resize(slot + 1, Vec3(w.m_TargetPosition));
            route[slot] = Vec3(w.m_TargetPosition);
        }

        Object* fairy = Child(*parts_.root, LevelSceneBuilder::kFairyName);
        Place(*fairy, data.position);
        auto* path = fairy->AddComponent<engine::PathAnimator>();
        path->SetWps(route);
        auto* fc = fairy->AddComponent<FairyController>();
        // Groups and the lines in them keep the order of the level data; StopPulling belongs to a
        // whole group, not to a line.
        for (const IdomData& group : data.Idoms) {
            Idom idom;
            idom.StopPulling = group.StopPulling;
            for (const ScenerioData& line : group.list)
                idom.list.emplace_back(line.delay, line.text, line.textFadeDelay);
            fc->Idoms.push_back(std::move(idom));
        }
        fc->path = path;

        // The body, shown by the level attempt when the intro ends.
        Object* body = Child(*fairy, LevelSceneBuilder::kFairyObjName);
        auto* bloom = Child(*body, "FairyBloom")->AddComponent<engine::SpriteRenderer>();
        SpriteDescription glow = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
        bloom->SetSprite(SpriteFactory::Get(glow));
        bloom->gameObject().transform().SetLocalScale({2.2f, 2.2f, 1});
        bloom->SetColor({1, 1, 1, 0.5f});
        // The sparks draw at 19, this glow at 20 and the core at 21, so the core stays clear on
        // top.
        bloom->SetSortingOrder(20);
        auto* core = Child(*body, "FairyCenter")->AddComponent<engine::SpriteRenderer>();
        core->SetSprite(SpriteFactory::Get(SpriteDescription::MakeShape(SpriteDescription::Shape::Circle)));
        core->gameObject().transform().SetLocalScale({0.6f, 0.6f, 1});
        core->SetSortingOrder(21);
        // Sparks the fairy leaves behind.
        auto* sparks = Child(*body, "FairyParticles")->AddComponent<engine::ParticleSystem>();
        // In world space the sparks stay where they were born; in local space they would move
        // along with the fairy and leave no trail.
        sparks->SetSimulationSpace(engine::ParticleSimulationSpace::World);
        sparks->SetRateOverTime(14);
        sparks->SetStartLifetime({0.5f, 1.1f});
        sparks->SetStartSpeed({0.1f, 0.6f});
        sparks->SetStartSize({0.1f, 0.25f});
        sparks->SetShapeRadius(0.3f);
        sparks->SetSizeOverLifetime(1, 0);
        sparks->SetSortingOrder(19);
        fairyParticles_ = sparks;
        // Just the body with its glow, core and sparks is off. The fairy object above it keeps its
        // path and controller switched on.
        body->SetActive(false);
        fairyBloom_ = bloom;
        fairyCenter_ = core;

        // The line display: a screen text below the player (held at two thirds down the view).
        engine::UICanvas* canvas = UIBuilder::Canvas(*fairy, "IdomCanvas", 5);
        // Starts empty and is filled through the controller's idomText, which the painter also
        // reads to colour it.
        engine::UIText* text =
            UIBuilder::Text(canvas->gameObject(), "IdomText", {0, -780}, {960, 160}, "", 54, engine::Color::White());
        fc->idomText = text;

        parts_.fairy = fairy;
        parts_.fairyController = fc;
        parts_.fairyObj = body;
    }

    void CameraPart() {
        Object* rig = Child(*parts_.root, "CameraRig");

        Object* groupObject = Child(*rig, "TargetGroup");
        auto* group = groupObject->AddComponent<engine::TargetGroup>();
        // Looks for the pivot that PlayerPart made; if the name is not found, the group follows
        // the player object itself.
        Object* pivot = nullptr;
        for (engine::Transform* c : parts_.player->transform().Children())
            if (c->gameObject().Name() == LevelSceneBuilder::kPivotName) pivot = &c->gameObject();
        // Weight 1, with a radius one unit wider than the outer orbit: 5 for an orbit of 4.
        group->AddMember(pivot ? pivot : parts_.player, 1.0f, level_.player.OuterOrbitRadius() + 1.0f);
        parts_.targetGroup = group;

        const float lens = level_.camera.orthographicSize;
        Object* vcamObject = Child(*rig, "vcam");
        vcamObject->SetLayer(LevelSceneBuilder::kCameraLayer);
        Place(*vcamObject, level_.playerBornPosition);
        auto* vcam = vcamObject->AddComponent<engine::VirtualCamera>();
        vcam->SetOrthographicSize(lens);
        // With group framing off, the view keeps the lens size from the level data and is not
        // fitted to the group's radius.
        vcam->SetGroupFraming(false);
        vcam->SetFollow(group);
        // The menu view's framing; the play view lowers the player on the screen.
        vcam->SetScreenY(0.825f);
        auto* confiner = vcamObject->AddComponent<engine::Confiner>();
        // The first area in the level data is the one the camera starts in. The check matters
        // because front() on an empty list is undefined; such a level leaves the confiner without
        // a shape.
        if (!level_.confiners.empty()) confiner->SetBoundingShape(level_.confiners.front().points);
        confiner->SetConfineScreenEdges(true);
        // No damping, so a correction at the border takes effect at once and does not ease in.
        confiner->SetDamping(0);
        parts_.vcam = vcam;
        parts_.confiner = confiner;

        Object* dollyObject = Child(*rig, "vcamDolly");
        dollyObject->SetLayer(LevelSceneBuilder::kCameraLayer);
        // Starts on the first point of its path, so there is no jump when the path begins to play.
        // An empty path leaves the object where it was created.
        if (!level_.dollyPath.wps.empty()) Place(*dollyObject, level_.dollyPath.wps.front());
        auto* dolly = dollyObject->AddComponent<engine::VirtualCamera>();
        dolly->SetOrthographicSize(lens);
        dolly->SetGroupFraming(false);
        auto* path = dollyObject->AddComponent<engine::PathAnimator>();
        std::vector<Vec3> wps;
        for (Vec2 p : level_.dollyPath.wps) wps.emplace_back(p);
        path->SetWps(std::move(wps));
        path->SetDuration(level_.dollyPath.duration);
        path->SetDelay(level_.dollyPath.delay);
        // Leaves the following camera as the one in use until the dolly is switched on.
        dollyObject->SetActive(false);
        parts_.vcamDolly = dolly;
        parts_.dollyPath = path;
    }

    void ConfinerParts() {
        Object* areas = Child(*parts_.root, "Confiners");
        for (const ConfinerData& c : level_.confiners) {
            Object* o = Child(*areas, c.name);
            o->SetLayer(LevelSceneBuilder::kCameraLayer);
            auto* polygon = o->AddComponent<engine::PolygonCollider2D>(c.points);
            // Only the camera reads the shape; it takes no part in the physics world.
            polygon->SetEnabled(false);
            // Pushed in the order of level_.confiners, one for one, because Area uses the same
            // index for both lists.
            parts_.confinerAreas.push_back(polygon);
        }
        for (size_t i = 0; i < level_.ChangeConfiner.size(); ++i) {
            const ChangeConfinerData& s = level_.ChangeConfiner[i];
            Object* o = Child(*parts_.root, "ChangeConfiner " + std::to_string(i));
            o->SetLayer(LevelSceneBuilder::kCameraLayer);
            // Unlike the areas above, this collider stays enabled, since the switch depends on the
            // player entering it.
            o->AddComponent<engine::PolygonCollider2D>(s.zone)->SetIsTrigger(true);
            LevelSceneBuilder::SwitchZone zone;
            zone.zone = o;
            // Looked up by name, which works because the loop above has already made every area.
            // An unknown name gives null in both the zone record and the ChangeConfiner.
            zone.from = Area(s.from);
            zone.to = Area(s.to);
            auto* change = o->AddComponent<ChangeConfiner>();
            change->cameraConfiner = parts_.confiner;
            change->from = zone.from;
            change->to = zone.to;
            zone.change = change;
            parts_.switchZones.push_back(zone);
        }
    }

    engine::PolygonCollider2D* Area(const std::string& name) const {
        // The first area with the name wins if two share it.
        for (size_t i = 0; i < level_.confiners.size(); ++i)
            if (level_.confiners[i].name == name) return parts_.confinerAreas[i];
        return nullptr;
    }

    void BackgroundParts() {
        // Creates one layer's parent object with its colour group. Decorations are hung below
        // these objects, so the parent chosen for one decides its layer.
        const auto group = [&](const char* name, Constrast c) {
            Object* o = Child(*parts_.root, name);
            auto* colors = o->AddComponent<SetColors>();
            colors->constrast = c;
            return colors;
        };
        parts_.backgroundFront = group("BackgroundFront", Constrast::High);
        parts_.backgroundMiddle = group("BackgroundMiddle", Constrast::Low);
        parts_.backgroundBack = group("BackgroundBack", Constrast::Mid);

        for (size_t i = 0; i < level_.decorations.size(); ++i) {
            const DecorationData& d = level_.decorations[i];
            // The middle layer is the default, so a layer name other than "back" or "front" ends
            // up here without an error.
            SetColors* layer = parts_.backgroundMiddle;
            int order = kMiddleOrder;
            if (d.layer == "back") {
                layer = parts_.backgroundBack;
                order = kBackOrder;
            } else if (d.layer == "front") {
                layer = parts_.backgroundFront;
                order = kFrontOrder;
            }
            // The index keeps the names apart when a sprite is used several times.
            Object* o = Child(layer->gameObject(), d.sprite + " " + std::to_string(i));
            Place(*o, d.position);
            o->transform().SetRotation(d.rotation);
            o->transform().SetLocalScale({d.scale, d.scale, 1});
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(SpriteFactory::Get(DecorationSprite(d.sprite, i)));
            // Lighter shades draw above darker ones within their layer.
            r->SetSortingOrder(order + std::clamp(d.shade, 0, 3));
            parts_.decorations.push_back(o);
        }
    }

    SpriteDescription DecorationSprite(const std::string& name, size_t index) const {
        using Shape = SpriteDescription::Shape;
        // Tried in order: the three names with settings of their own, then picture files, then the
        // general shape names. "ring" and "spark" must come before the general lookup, or their
        // thickness and aspect would not be set.
        if (name == "dot") return SpriteDescription::MakeShape(Shape::Circle, name);
        if (name == "ring") {
            SpriteDescription ring = SpriteDescription::MakeShape(Shape::Ring, name);
            ring.thickness = 0.2f;
            return ring;
        }
        if (name == "spark") {
            SpriteDescription spark = SpriteDescription::MakeShape(Shape::Diamond, name);
            spark.aspect = 0.6f;
            return spark;
        }
        // The length test comes first because size() - 4 would wrap around for a shorter name. For
        // "star.png" the size is 8, so the last four characters are compared from position 4; a
        // bare ".png" is not accepted.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) return SpriteDescription::MakePng(name);
        if (auto shape = SpriteDescription::ShapeFromName(name)) return SpriteDescription::MakeShape(*shape, name);
        // An unknown name does not stop the build: the log names the file and the entry, and the
        // level still loads.
        engine::Log::Error(level_.fileName, ": decorations[", index, "].sprite: unknown sprite \"", name,
                           "\"; a dot is drawn instead");
        return SpriteDescription::MakeShape(Shape::Circle, name);
    }

    void TextParts() {
        // A level without texts gets no empty "Texts" object.
        if (level_.texts.empty()) return;
        Object* texts = Child(*parts_.root, "Texts");
        for (const TextData& t : level_.texts) {
            Object* o = Child(*texts, "Text");
            if (!t.tag.empty()) o->SetTag(t.tag);
            Place(*o, t.position);
            o->transform().SetRotation(t.rotation);
            auto* text = o->AddComponent<WorldText>();
            text->SetText(t.text);
            text->SetSize(t.size);
            text->SetColor({1, 1, 1, 0.55f});
            // Works out to -15, above the front decorations, which reach -17 at shade 3, and below
            // the obstacles at -10.
            text->SetSortingOrder(kFrontOrder + 5);
            o->AddComponent<LevelTextColor>()->text = text;
            parts_.texts.push_back(o);
        }
    }

    engine::Scene& scene_;
    // A reference, not a copy: the caller's level data has to stay alive until Run returns.
    const LevelData& level_;
    const bool playArea_;
    LevelSceneBuilder::Parts parts_;
    // One swatch per shade, at the index of the shade number.
    std::vector<engine::SpriteRenderer*> swatches_;
    // These four are not part of the returned record; they are kept between steps so that
    // PainterPart can hand them on.
    engine::SpriteRenderer* fairyBloom_ = nullptr;
    engine::LineRenderer* fairyLine_ = nullptr;
    engine::SpriteRenderer* fairyCenter_ = nullptr;
    engine::ParticleSystem* fairyParticles_ = nullptr;
};

}  // namespace

LevelSceneBuilder::Parts LevelSceneBuilder::Build(engine::Scene& scene, const LevelData& level) {
    Parts parts = Builder(scene, level, false).Run();
    // The callback is optional and runs after the root was switched on, so it meets parts that are
    // already awake.
    if (LevelBuilt) LevelBuilt(scene, level, parts);
    return parts;
}

LevelSceneBuilder::Parts LevelSceneBuilder::BuildPlayArea(engine::Scene& scene, const LevelData& level) {
    // Does not call LevelBuilt, so listeners hear of full levels alone.
    return Builder(scene, level, true).Run();
}

LevelSceneBuilder::Parts LevelSceneBuilder::BuildFromFile(engine::Scene& scene, const std::string& sceneName) {
    // The level data belongs to this local result and is gone when the method returns, so a
    // LevelBuilt callback that needs it later has to copy it.
    LevelFile::Result file = LevelFile::Load(sceneName);
    if (!file) {
        // The reader has logged the error; the scene manager logs the failed load with it.
        throw std::runtime_error(file.error ? file.error->What() : sceneName + ": the level file could not be read");
    }
    // Reached only with a loaded level, since the failed case has thrown above.
    return Build(scene, *file.level);
}

std::vector<std::string> LevelSceneBuilder::LevelSceneNames() {
    std::vector<std::string> names;
    // Counts from 1 and includes the last, giving "Level1" up to the number in kLevelCount. A name
    // also serves as the level file's name in BuildFromFile.
    for (int i = 1; i <= kLevelCount; ++i) names.push_back("Level" + std::to_string(i));
    return names;
}

void RegisterLevelScenes() {
    // The builder captures the name by value, because this list is gone by the time a scene is
    // loaded. The level file is read at that load, not at registration, so a broken file shows up
    // only when its level is opened.
    for (const std::string& name : LevelSceneBuilder::LevelSceneNames())
        engine::SceneManager::Register(name,
                                       [name](engine::Scene& scene) { LevelSceneBuilder::BuildFromFile(scene, name); });
}

}  // namespace ProjectNembra
