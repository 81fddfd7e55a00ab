/*
 * Lays out a whole scene in code and returns the component that plays it. A single-use builder
 * picks a palette and a style, then runs one step per part of the scene. Each step leaves pointers
 * in the builder's fields for later steps to read, so the order of the steps matters. Apart from
 * the camera, the parts hang under a root that stays switched off until they are wired together.
 * The script supplies the caption lines and the step timings.
 */
#include "lessons/intro/IntroSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/Selectable.h"
#include "engine/tween/Tween.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "lessons/intro/Scenerio_01.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/flow/LevelDesigner.h"
#include "play/player/OrbitGenerator.h"
#include "play/player/Orbitor.h"
#include "play/player/PathOrganizer.h"
#include "play/player/PlayerController.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/looks/TargetZoneStyle.h"
#include "themes/looks/WorldText.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyleOrganizer.h"

namespace ProjectNembra {

using engine::Handle;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kPaletteCatalogue = "catalogues/palettes.json";
constexpr const char* kStyleCatalogue = "catalogues/styles.json";
constexpr const char* kMusic = "music_dawn";

// Drawing orders: the background far behind, the scenery behind the player, the captions
// and the logo in front of everything.
constexpr int kBackgroundOrder = -100;
constexpr int kSceneryOrder = -20;
// The zone's ring uses this order and its glow one less, so -5 and -6 both lie between the scenery
// at -20 and the effects at 12.
constexpr int kZoneOrder = -5;
constexpr int kEffectOrder = 12;
constexpr int kCaptionOrder = 30;

// Where the captions stand: each beside the part it names, so the view travels.
const Vec2 kCaptionAt[IntroScript::kCaptionCount] = {{0, 8.5f}, {0, -8}, {0, 9.5f}, {30, 24}, {23, 27}};
constexpr float kCaptionSize = 0.8f;
// The satellite's and the centre's collider size; the looks are drawn twice this across.
constexpr float kPartRadius = 1.0f;
constexpr float kZoneRadius = 2.2f;

// Places the new object relative to its parent, at local depth 0; without a position it sits on
// the parent's origin.
Object* Child(Object& parent, const std::string& name, Vec2 at = {}) {
    Object* o = Object::Create(name, parent.transform());
    o->transform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

// Multiplies the scale the part already has, so its proportions survive, and leaves depth alone.
// The factor is applied anew at each call, so a part must pass through here only once.
void ScaleLook(Object& part) {
    const float k = 2 * kPartRadius / SpriteFactory::kStandardSize;
    const Vec3 s = part.transform().LocalScale();
    part.transform().SetLocalScale({s.x * k, s.y * k, s.z});
}

// Tries the dark palettes in catalogue order, then the light ones, and takes the first that loads.
// An entry that fails to load is skipped, and the built-in fallback serves when none is left.
std::shared_ptr<const ColorPalette> IntroPalette() {
    const ColorOrganizer catalogue = ColorOrganizer::Load(kPaletteCatalogue);
    for (const auto* list : {&catalogue.darkPalettes, &catalogue.lightPalettes})
        for (const ColorPath& entry : *list)
            if (auto p = ColorPalette::Load(entry.path)) return p;
    return ColorPalette::Fallback();
}

// A burst of particles on a ring, played when its object is switched on.
Object* Burst(Object& parent, const std::string& name, float radius, engine::Color color) {
    Object* o = Child(parent, name);
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->SetPlayOnAwake(true);
    p->SetLooping(false);
    p->SetDuration(0.3f);
    // With no steady rate and no looping, the particles come from the burst entry alone, and each
    // switching on gives a single puff.
    p->SetRateOverTime(0);
    p->SetBursts({{0, 36, 1, 0.01f}});
    p->SetShape(engine::ParticleShape::Circle);
    p->SetShapeRadius(radius);
    p->SetEmitFromEdge(true);
    p->SetStartSpeed({0.5f, 2.5f});
    p->SetStartSize({0.15f, 0.4f});
    p->SetStartLifetime({0.6f, 1.4f});
    p->SetStartColor(color);
    p->SetSizeOverLifetime(1, 0);
    // Runs on unscaled time, so a slowed or stopped game clock does not hold the puff back.
    p->SetUseUnscaledTime(true);
    p->SetSortingOrder(kEffectOrder);
    // Left off here, because switching the object on is what plays the burst.
    o->SetActive(false);
    return o;
}

class Builder {
public:
    // The palette must be loaded before any part is made, since the steps read their colours
    // straight from it.
    Builder(engine::Scene& scene, const IntroScript& script) : scene_(scene), script_(script) {
        palette_ = IntroPalette();
        style_ = SceneStyleOrganizer::Load(kStyleCatalogue).Get(0);
    }

    Scenerio_01* Run() {
        // The camera stands beside the root, not under it, so it is not covered by the
        // switched-off state that holds back the other parts.
        CameraPart();
        // Made switched off, so that every part wakes with its fields filled, also in a
        // scene that is already loaded.
        root_ = Object::Create("Intro", &scene_);
        root_->SetActive(false);
        // The player comes before the target zone, which is written into the own satellite. The
        // captions come before the rig, whose group starts with the first of them. The intro's
        // component comes last, because it copies the builder's pointers and would store null for
        // a part not yet made.
        PlayerPart();
        TargetZonePart();
        SceneryPart();
        CaptionParts();
        LogoPart();
        FinalPart();
        RigPart();
        MusicPart();
        LevelDesigner* painter = PainterPart();
        Scenerio_01* intro = IntroPart();
        root_->SetActive(true);
        // The friend's look is painted now, while its object is still on (a painting only
        // reaches the looks that are on); the painter paints the others again when it starts.
        // Then the friend leaves until the intro calls it, and the player counts only its
        // own satellite.
        painter->UpdateColors();
        friend_->SetActive(false);
        player_controller_->CollectOrbits();
        return intro;
    }

private:
    void CameraPart() {
        Object* cam = Object::Create("Main Camera", &scene_);
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(12);
        auto* brain = cam->AddComponent<engine::CameraBrain>();
        // The view keeps gliding when the game's time scale is changed.
        brain->SetIgnoreTimeScale(true);
        // As a child of the camera the background travels with the view, so the long flight to the
        // zone does not leave it behind.
        Object* back = Child(*cam, "Background");
        back->transform().SetLocalScale({400, 400, 1});
        auto* r = back->AddComponent<engine::SpriteRenderer>();
        SpriteDescription square = SpriteDescription::MakeShape(SpriteDescription::Shape::RoundedRect, "square");
        // A rounded rectangle with corner 0 is a plain square.
        square.corner = 0;
        r->SetSprite(SpriteFactory::Get(square));
        // Forced opaque, whatever alpha the palette's colour carries.
        r->SetColor(palette_->backgroundFromColor.WithAlpha(1));
        r->SetSortingOrder(kBackgroundOrder);
    }

    // Builds one satellite below its orbit object. The centre must exist already, because its
    // transform is stored here. The flag goes to both the look and the satellite so that the two
    // agree; only a satellite that is not the player's own gets a fixed route.
    Orbitor* Satellite(Object& orbit, Object& centre, bool mine) {
        Object* o = Child(orbit, OrbitStyle::kSatelliteName);
        o->AddComponent<engine::Selectable>();
        auto* sat = o->AddComponent<Orbitor>();
        OrbitStyle* look = OrbitStyle::BuildParts(orbit);
        look->IsMine = mine;
        sat->isMine = mine;
        sat->Center = &centre.transform();
        if (!mine) {
            // A ring walked in twelve steps, every other path point.
            auto route = std::make_shared<PathOrganizer>();
            route->Name = "intro ring";
            // The list starts at 14, wraps from 22 to 0 and ends at 12, one step short of its
            // start. The start is not repeated at the end; closePath is set instead.
            route->Movement = {14, 16, 18, 20, 22, 0, 2, 4, 6, 8, 10, 12};
            sat->pathOrganizer = std::move(route);
            sat->closePath = true;
            sat->travelMode = 1;
            sat->_AnimationTime = 9;
        }
        // Runs after BuildParts, because it finds the parts by name among the satellite's
        // children. The line and the fast effect are handed to the satellite at their own size;
        // only the five named looks are fitted to the collider size.
        for (engine::Transform* c : o->transform().Children()) {
            Object& child = c->gameObject();
            const std::string& n = child.Name();
            if (n == OrbitStyle::kLineName) sat->_line = &child;
            if (n == OrbitStyle::kFastEffectName) sat->FastEffect = &child;
            if (n == OrbitStyle::kMainName || n == OrbitStyle::kBloomName || n == OrbitStyle::kShadowName ||
                n == OrbitStyle::kAdditionalName || n == OrbitStyle::kTextName)
                ScaleLook(child);
        }
        return sat;
    }

    void PlayerPart() {
        Object* player = Child(*root_, "Player");
        player_ = player;
        Object* centre = Child(*player, "Center");
        centre->SetTag("Center");
        centre->AddComponent<OrbitGenerator>();
        CenterStyle::BuildParts(*centre);
        for (engine::Transform* c : centre->transform().Children()) {
            const std::string& n = c->gameObject().Name();
            if (n == CenterStyle::kBaseCircleName || n == CenterStyle::kDiamondName || n == CenterStyle::kShadowName)
                ScaleLook(c->gameObject());
        }
        // A trigger reports contacts without pushing the bodies that touch it.
        centre->AddComponent<engine::CircleCollider2D>(kPartRadius)->SetIsTrigger(true);
        centre_ = centre;
        centerEffect_ = Burst(*centre, "CenterEffect", 1.4f, palette_->UIColor);

        pivot_ = Child(*player, "Pivot");
        movementPivot_ = Child(*player, "MovementPivot");

        // The orbit objects are siblings of the centre, so both satellites get the centre passed
        // in rather than finding it as a parent.
        Object* own = Child(*player, "Orbit 0");
        ownSatellite_ = Satellite(*own, *centre, true);
        friend_ = Child(*player, "Orbit 1");
        friendSatellite_ = Satellite(*friend_, *centre, false);
        orbitEffect_ = Burst(*player, "OrbitEffect", 3.0f, palette_->UIColor);

        auto* body = player->AddComponent<engine::Rigidbody2D>();
        // Without gravity the player does not fall, and with its rotation frozen a contact cannot
        // spin it.
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        auto* pc = player->AddComponent<PlayerController>();
        pc->pivotCenter = &pivot_->transform();
        // The intro's player may fly from the start: step 4 lets it.
        pc->isFinished = false;
        player_controller_ = pc;
    }

    void TargetZonePart() {
        Object* zone = Child(*root_, "TargetZone", {IntroSceneBuilder::kTargetZoneX, 0});
        // The ring is drawn at twice the zone's reach, as in the levels.
        auto* circle = zone->AddComponent<engine::SpriteRenderer>();
        SpriteDescription ring = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring);
        // Scale is the width across: 4 * 2.2 = 8.8 units, a ring of radius 4.4 around a trigger of
        // radius 2.2. The glow below is 4.8 * 2.2 = 10.56 across and so reaches past the ring.
        ring.scale = 4 * kZoneRadius;
        ring.thickness = 0.12f;
        circle->SetSprite(SpriteFactory::Get(ring));
        circle->SetColor(engine::Color::Clear());
        circle->SetSortingOrder(kZoneOrder);
        auto* shadow = Child(*zone, TargetZoneStyle::kShadowName)->AddComponent<engine::SpriteRenderer>();
        SpriteDescription glow = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
        glow.scale = 4.8f * kZoneRadius;
        shadow->SetSprite(SpriteFactory::Get(glow));
        shadow->SetColor(engine::Color::Clear());
        shadow->SetSortingOrder(kZoneOrder - 1);
        TargetZoneStyle::BuildParts(*zone);
        zoneCollider_ = zone->AddComponent<engine::CircleCollider2D>(kZoneRadius);
        zoneCollider_->SetIsTrigger(true);
        zone->AddComponent<TargetZoneDetection>();
        // The own satellite hovers on the side that faces the zone.
        ownSatellite_->TargetZone = zone;
        zone_ = zone;
    }

    // Faint rings along the flight, faded in by "FadeInScene" and cleared by playing it back.
    void SceneryPart() {
        scenery_ = Child(*root_, "Scenery");
        // Each entry is x, y and radius, with the radius kept in the z field: {34, 10, 3} becomes
        // a ring 6 units across at (34, 10).
        const Vec3 rings[] = {{12, 9, 2.5f}, {22, -8, 1.5f}, {34, 10, 3}, {44, -9, 2}, {52, 8, 1.2f}, {-8, -6, 2}};
        // Handles rather than pointers, because the tween below keeps its copy of the list and may
        // run after a ring is gone.
        std::vector<Handle<engine::SpriteRenderer>> sprites;
        const engine::Color c = palette_->ContrastHigh;
        for (const Vec3& r : rings) {
            Object* o = Child(*scenery_, "Ring", {r.x, r.y});
            auto* s = o->AddComponent<engine::SpriteRenderer>();
            SpriteDescription d = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring);
            d.scale = 2 * r.z;
            d.thickness = 0.06f;
            s->SetSprite(SpriteFactory::Get(d));
            // Starts invisible in the palette's colour; the tween changes only the alpha.
            s->SetColor(c.WithAlpha(0));
            s->SetSortingOrder(kSceneryOrder);
            sprites.emplace_back(s);
        }
        // The alpha stops at 0.5, which keeps the rings faint. The finished tween is kept alive
        // because playing it back is what clears them, and its link to the scenery's lifetime ends
        // it with that object. The id is the one the intro's component declares, so both sides
        // name the same tween.
        engine::Tween::Float(0, 0.5f, 3.0f,
                             [sprites, c](float a) {
                                 for (const auto& h : sprites)
                                     if (engine::SpriteRenderer* s = h.Get()) s->SetColor(c.WithAlpha(a));
                             })
            .SetId(Scenerio_01::kFadeInSceneId)
            .SetAutoKill(false)
            .SetLink(scenery_->Watch());
    }

    // The text starts at alpha 0, so a new line is invisible until something raises its alpha.
    WorldText* Text(Object& parent, const std::string& name, Vec2 at, const std::string& line, float size) {
        Object* o = Child(parent, name, at);
        auto* t = o->AddComponent<WorldText>();
        t->SetText(line);
        t->SetSize(size);
        t->SetColor(palette_->UIColor.WithAlpha(0));
        t->SetSortingOrder(kCaptionOrder);
        return t;
    }

    // Object names count from 1 and the arrays from 0: captions_[0] is "Text1" at (0, 8.5) with
    // the script's first line.
    void CaptionParts() {
        for (int i = 0; i < IntroScript::kCaptionCount; ++i)
            captions_[i] = Text(*root_, "Text" + std::to_string(i + 1), kCaptionAt[i],
                                script_.captions[static_cast<size_t>(i)], kCaptionSize);
    }

    void LogoPart() {
        // Shares the first caption's place, so the view that opens on that caption also frames the
        // logo.
        logo_ = Child(*root_, "Logo", kCaptionAt[0]);
        auto* s = logo_->AddComponent<engine::SpriteRenderer>();
        SpriteDescription d = SpriteDescription::MakeGlyph("NEMBRA");
        d.scale = 7;
        s->SetSprite(SpriteFactory::Get(d));
        s->SetColor(palette_->UIColor.WithAlpha(0));
        s->SetSortingOrder(kCaptionOrder);
        logoSprite_ = s;
        // Hidden twice, by alpha 0 and by being off; to be seen it must be switched on and faded
        // in.
        logo_->SetActive(false);
    }

    void FinalPart() {
        finalPivot_ = Child(*root_, "FinalPivot", {0, -10});
        final_ = Child(*root_, "Final", {0, -4});
        WorldText* t = Text(*final_, "Title", {}, "NEMBRA", 2.4f);
        // The title undoes the alpha 0 that Text gives, because here the switched-off parent does
        // the hiding; switching that on shows the title at once.
        t->SetAlpha(1);
        final_->SetActive(false);
    }

    void RigPart() {
        Object* rig = Child(*root_, "CameraRig");
        group_ = Child(*rig, "TargetGroup")->AddComponent<engine::TargetGroup>();
        // The intro starts with the first caption alone in view.
        group_->AddMember(&captions_[0]->gameObject(), 1, 4);
        // Starts at the position of the group's only member, so the damping below has no distance
        // to catch up at the opening.
        Object* v = Child(*rig, "vcam", kCaptionAt[0]);
        auto* vcam = v->AddComponent<engine::VirtualCamera>();
        vcam->SetFollow(group_);
        vcam->SetGroupFraming(true);
        vcam->SetGroupFramingSize(0.75f);
        // Bounds the zoom at both ends: a single close target does not fill the view, and members
        // far apart do not zoom it out without limit.
        vcam->SetOrthographicSizeLimits(5, 60);
        vcam->SetXDamping(0.8f);
        vcam->SetYDamping(0.8f);
        vcam->SetZoomDamping(0.8f);
    }

    void MusicPart() {
        auto* source = Child(*root_, "Music")->AddComponent<engine::AudioSource>();
        // Switching on the root must not start the music; the source goes to the intro as
        // backgroundSound.
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        source->SetVolume(0.6f);
        // When the synthesizer does not know the track, the source stays without a clip and the
        // intro still gets a valid source.
        if (engine::SoundSynth::Has(kMusic)) source->SetClip(engine::SoundSynth::Get(kMusic));
        music_ = source;
    }

    LevelDesigner* PainterPart() {
        auto* painter = Child(*root_, "LevelDesigner")->AddComponent<LevelDesigner>();
        painter->LevelId = 0;
        // The same palette object that coloured the captions, the background and the bursts, so
        // the painted looks match them.
        painter->ActivePalette = palette_;
        painter->ActiveSceneStyle = style_;
        return painter;
    }

    Scenerio_01* IntroPart() {
        auto* intro = Child(*root_, "Scenerio_01")->AddComponent<Scenerio_01>();
        intro->playerController = player_controller_;
        intro->targetGroup = group_;
        intro->Logo = logo_;
        intro->orbitEffect = orbitEffect_;
        intro->centerEffect = centerEffect_;
        intro->Final = final_;
        intro->backgroundSound = music_;
        intro->logoSprite = logoSprite_;
        // Friend is the whole orbit object with its look, the one Run switches off; FriendOrbit is
        // the satellite object below it. Orbit likewise is the satellite, not the "Orbit 0" object
        // around it.
        intro->Friend = friend_;
        intro->Orbit = &ownSatellite_->gameObject();
        intro->FriendOrbit = &friendSatellite_->gameObject();
        intro->Center = centre_;
        intro->Pivot = pivot_;
        intro->MovementPivot = movementPivot_;
        intro->Targetzone = zone_;
        intro->FinalPivot = finalPivot_;
        intro->targetZoneCollider = zoneCollider_;
        intro->text1 = captions_[0];
        intro->text2 = captions_[1];
        intro->text3 = captions_[2];
        intro->text4 = captions_[3];
        intro->text5 = captions_[4];
        // The Selectable sits on the same object as the satellite, where Satellite added it before
        // the Orbitor.
        intro->touchSelectable = ownSatellite_->gameObject().GetComponent<engine::Selectable>();
        for (const IntroScript::Step& s : script_.steps) {
            // A negative index means a step without a caption and gives an empty handle: the
            // built-in step {7, -1, 0} waits 7 seconds and shows no line. Other indexes are used
            // unchecked, so they must stay below kCaptionCount, as those from IntroScript::Parse
            // do.
            Handle<WorldText> caption = s.caption >= 0 ? captions_[s.caption] : nullptr;
            intro->secondScenerios.emplace_back(s.delay, caption, s.textFadeDelay);
        }
        return intro;
    }

    engine::Scene& scene_;
    // Held by reference, so the script must live until Run returns; the builder is not kept beyond
    // that.
    const IntroScript& script_;
    std::shared_ptr<const ColorPalette> palette_;
    std::shared_ptr<const SceneStyle> style_;
    // These pointers are null until their step in Run has filled them, and they serve only to wire
    // the parts together during the build.
    Object* root_ = nullptr;
    Object* player_ = nullptr;
    PlayerController* player_controller_ = nullptr;
    Object* centre_ = nullptr;
    Object* pivot_ = nullptr;
    Object* movementPivot_ = nullptr;
    // The orbit object that is switched on and off; friendSatellite_ is the component on its
    // child.
    Object* friend_ = nullptr;
    Orbitor* ownSatellite_ = nullptr;
    Orbitor* friendSatellite_ = nullptr;
    Object* orbitEffect_ = nullptr;
    Object* centerEffect_ = nullptr;
    Object* zone_ = nullptr;
    engine::CircleCollider2D* zoneCollider_ = nullptr;
    Object* scenery_ = nullptr;
    WorldText* captions_[IntroScript::kCaptionCount] = {};
    Object* logo_ = nullptr;
    engine::SpriteRenderer* logoSprite_ = nullptr;
    Object* final_ = nullptr;
    Object* finalPivot_ = nullptr;
    engine::TargetGroup* group_ = nullptr;
    engine::AudioSource* music_ = nullptr;
};

}  // namespace

// The builder is a temporary that ends with this statement, so each call builds a new set of
// objects from fresh catalogue loads.
Scenerio_01* IntroSceneBuilder::Build(engine::Scene& scene, const IntroScript& script) {
    return Builder(scene, script).Run();
}

void IntroSceneBuilder::Register() {
    // The script is read inside the callback, so an edited file takes effect at the next load of
    // the scene. A missing or malformed file does not stop the build, because Load then returns
    // the built-in script.
    engine::SceneManager::Register(
        kSceneName, [](engine::Scene& scene) { Build(scene, IntroScript::Load(IntroScript::DefaultPath())); });
}

}  // namespace ProjectNembra
