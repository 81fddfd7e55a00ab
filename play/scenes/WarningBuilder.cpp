/*
 * Adds the obstacle warnings to a level that already has its player and satellites, in one call.
 * Small helpers create child objects, search a hierarchy by name and make the exclamation marks.
 * Each satellite gets a long-range and a short-range detector that share one set of badge and
 * pulse objects. The player's scan is made after the satellites' parts and is then linked into the
 * short-range detectors, so that step has to follow the loop. Pointers to the new components go
 * back to the caller in Parts.
 */
#include "play/scenes/WarningBuilder.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIText.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/RingRenderer.h"
#include "engine/video/SpriteRenderer.h"
#include "play/player/Orbitor.h"
#include "play/warnings/CollisionsAroundOrbits.h"
#include "play/warnings/ForwardObstacleUI.h"
#include "play/warnings/LongObstacleDetection.h"
#include "play/warnings/ShortObstacleDetection.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using engine::Object;

namespace {

// Base sorting order of the badges: the pulse gets 29, the danger ring 30 and the exclamation
// marks 31.
constexpr int kBadgeOrder = 30;

Object* Child(Object& parent, const std::string& name) { return Object::Create(name, parent.transform()); }

// Depth-first search by exact name: a child is tested before its descendants, and its whole branch
// before the next sibling. The start object itself is not tested; null means no match.
Object* FindBelow(Object& o, const std::string& name) {
    for (engine::Transform* c : o.transform().Children()) {
        if (c->gameObject().Name() == name) return &c->gameObject();
        if (Object* deeper = FindBelow(c->gameObject(), name)) return deeper;
    }
    return nullptr;
}

// The 1.6 offset equals the danger icon's, which puts the mark in the middle of the ring.
WorldText* Mark(Object& parent, const std::string& name, engine::Color colour) {
    Object* o = Child(parent, name);
    o->transform().SetLocalPosition({0, 1.6f, 0});
    auto* text = o->AddComponent<WorldText>();
    text->SetText("!");
    text->SetSize(1.1f);
    text->SetColor(colour);
    text->SetSortingOrder(kBadgeOrder + 1);
    return text;
}

}  // namespace

// The satellite pointers must not be null, as each is dereferenced at once. With an empty list the
// dot parent, the player's scan and the banner are still built. Each pass of the loop adds one
// entry to both lists, so longRange[i] and shortRange[i] belong to satellites[i].
WarningBuilder::Parts WarningBuilder::Build(Object& root, Object& player, const std::vector<Orbitor*>& satellites,
                                            int obstacleMask) {
    Parts parts;
    // The dots hang under the level's root and not under a satellite, so a moving satellite does
    // not drag them along.
    Object* dots = Child(root, "WarningDots");
    SpriteDescription dotLook = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle, "warningDot");
    dotLook.scale = 0.4f;
    // One sprite serves the dots of every long-range detector and of the player's scan.
    const auto dotSprite = SpriteFactory::Get(dotLook);

    for (Orbitor* satellite : satellites) {
        Object& sat = satellite->gameObject();
        Object* w = Child(sat, "Warnings");

        Object* danger = Child(*w, "Danger");
        Object* icon = Child(*danger, "DangerIcon");
        icon->transform().SetLocalPosition({0, 1.6f, 0});
        icon->transform().SetLocalScale({0.9f, 0.9f, 1});
        auto* iconSprite = icon->AddComponent<engine::SpriteRenderer>();
        iconSprite->SetSprite(SpriteFactory::Get(SpriteDescription::MakeShape(SpriteDescription::Shape::Ring)));
        iconSprite->SetSortingOrder(kBadgeOrder);
        WorldText* dangerText = Mark(*danger, "DangerText", {1, 0, 0, 1});
        Object* warning = Child(*w, "Warning");
        WorldText* warningText = Mark(*warning, "WarningText", {1, 1, 0, 1});

        Object* pulse = Child(*w, "Pulse");
        auto* particles = pulse->AddComponent<engine::ParticleSystem>();
        particles->SetLooping(true);
        particles->SetPlayOnAwake(true);
        // At 24 particles a second and 0.6 seconds of life, about 14 are alive at once; at speed 2
        // each travels about 1.2 units.
        particles->SetStartLifetime(0.6f);
        particles->SetStartSpeed(2.0f);
        particles->SetStartSize({0.15f, 0.3f});
        particles->SetRateOverTime(24);
        particles->SetShape(engine::ParticleShape::Circle);
        particles->SetShapeRadius(1.0f);
        particles->SetEmitFromEdge(true);
        // In world space, particles already emitted stay where they are while the satellite moves
        // on.
        particles->SetSimulationSpace(engine::ParticleSimulationSpace::World);
        particles->SetSortingOrder(kBadgeOrder - 1);

        auto* longRange = w->AddComponent<LongObstacleDetection>();
        longRange->_orbitor = satellite;
        longRange->DotParent = &dots->transform();
        longRange->DotSprite = dotSprite;
        longRange->layerMask = obstacleMask;
        longRange->Danger = danger;
        longRange->Warning = warning;
        longRange->Pulse = pulse;
        longRange->PulseParticle = particles;
        parts.longRange.push_back(longRange);

        // It receives the same Danger, Warning and Pulse objects as the long-range detector, so a
        // change to their state by one is seen by the other. Only this one also gets the icon and
        // the texts themselves.
        auto* shortRange = w->AddComponent<ShortObstacleDetection>();
        shortRange->_orbitor = satellite;
        shortRange->Danger = danger;
        shortRange->DangerIcon = iconSprite;
        shortRange->DangerText = dangerText;
        shortRange->Warning = warning;
        shortRange->WarningText = warningText;
        shortRange->Pulse = pulse;
        shortRange->PulseParticle = particles;
        // A satellite without an arrow is accepted: the detector's Arrow then keeps its default.
        // The icon inside the arrow is optional too.
        if (Object* arrow = FindBelow(sat, OrbitStyle::kArrowName)) {
            shortRange->Arrow = arrow;
            // The icon sits outside the satellite, pointing away from the centre.
            if (Object* iconObject = FindBelow(*arrow, OrbitStyle::kArrowIconName))
                iconObject->transform().SetLocalPosition({1.55f, 0, 0});
        }
        parts.shortRange.push_back(shortRange);
    }

    auto* around = player.AddComponent<CollisionsAroundOrbits>();
    around->DotParent = &dots->transform();
    around->DotSprite = dotSprite;
    around->DetectionRadius = kAroundRadius;
    around->layerMask = obstacleMask;
    parts.around = around;
    // The scan did not exist while the loop above ran, so the link is made here.
    for (ShortObstacleDetection* s : parts.shortRange) s->collisionsAround = around;

    Object* holder = Child(root, "ForwardObstacles");
    engine::UICanvas* canvas = UIBuilder::Canvas(*holder, "ForwardObstacleCanvas", 6);
    Object* view = UIBuilder::Stretched(canvas->gameObject(), "Banner");
    engine::UIText* text = UIBuilder::Text(*view, "BannerText", {0, 700}, {900, 110}, "", 56, {1, 0.85f, 0.2f, 1});
    view->SetActive(false);
    // The component sits on the holder and not on the view, so it stays active while the view is
    // switched off.
    auto* banner = holder->AddComponent<ForwardObstacleUI>();
    banner->view = view;
    banner->text = text;
    parts.banner = banner;
    return parts;
}

}  // namespace ProjectNembra
