/*
 * Assembles the hand's picture and the pointer component that uses it, and hooks this into level
 * building. Build makes the sprites first, then fills a LearnOrbits on a separate holder object
 * with the hand and the satellites. RegisterForLevel1 only stores a callback that picks the
 * satellites and calls Build, so it has to run before the level is built.
 */
#include "lessons/scenes/HandBuilder.h"

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/video/SpriteRenderer.h"
#include "lessons/hand/LearnOrbits.h"
#include "lessons/scenes/HandColor.h"
#include "play/player/Orbitor.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Object;

LearnOrbits* HandBuilder::Build(engine::Scene& scene, Orbitor* first, Orbitor* helper1, Orbitor* helper2,
                                bool forLevel1, const ColorPalette& palette) {
    Object* holder = Object::Create("HandPointer", &scene);
    // The holder stays off until every field of LearnOrbits is filled, so that the component does
    // not come to life with empty ones.
    holder->SetActive(false);
    Object* hand = Object::Create("Hand", &scene);
    Object* ring = Object::Create("HandRing", hand->transform());
    ring->transform().SetLocalScale({3.4f, 3.4f, 1});
    SpriteDescription d = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring, "hand ring");
    d.thickness = 0.12f;
    auto* ringSprite = ring->AddComponent<engine::SpriteRenderer>();
    ringSprite->SetSprite(SpriteFactory::Get(d));
    ringSprite->SetColor(palette.UIColor.WithAlpha(0.9f));
    ringSprite->SetSortingOrder(kHandOrder);
    // An endless swing between scales 3.4 and 2.8, half a second each way.
    engine::tweens::Scale(ring->transform(), 2.8f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
    Object* tip = Object::Create("HandTip", hand->transform());
    tip->transform().SetLocalPosition({1.3f, -1.3f, 0});
    tip->transform().SetLocalScale({0.9f, 0.9f, 1});
    auto* tipSprite = tip->AddComponent<engine::SpriteRenderer>();
    tipSprite->SetSprite(SpriteFactory::Get(SpriteDescription::MakeShape(SpriteDescription::Shape::Circle)));
    tipSprite->SetColor(palette.UIColor.WithAlpha(0.9f));
    tipSprite->SetSortingOrder(kHandOrder);
    auto* color = hand->AddComponent<HandColor>();
    color->parts = {ringSprite, tipSprite};
    // The hand is already active when HandColor is added, before parts is filled, so the colours
    // are applied again here. Without an active palette the sprites keep the colours set above.
    color->UpdateColors();

    auto* pointer = holder->AddComponent<LearnOrbits>();
    pointer->HandObject = hand;
    pointer->FirstClickOrbit = first;
    pointer->HelperOrbit1 = helper1;
    pointer->HelperOrbit2 = helper2;
    pointer->Has3Orbits = helper2 != nullptr;
    pointer->ForLevel1 = forLevel1;
    holder->SetActive(true);
    return pointer;
}

void HandBuilder::RegisterForLevel1() {
    LevelSceneBuilder::LevelBuilt = [](engine::Scene& scene, const LevelData& level,
                                       const LevelSceneBuilder::Parts& parts) {
        if (level.Level != kPointerLevel) return;
        Orbitor* own = nullptr;
        std::vector<Orbitor*> others;
        for (Orbitor* o : parts.satellites) {
            // Only the first own satellite leads. Further own ones count as others: for own,
            // other, own the helpers are the second and the third.
            if (o->isMine && !own) own = o;
            else others.push_back(o);
        }
        // Build gets others[0] unconditionally, so at least one other satellite is required. With
        // exactly one, helper2 is null and Has3Orbits false.
        if (!own || others.empty()) return;
        const ColorPalette& palette = Gaming::colorPalette ? *Gaming::colorPalette : *ColorPalette::Fallback();
        Build(scene, own, others[0], others.size() > 1 ? others[1] : nullptr, true, palette);
    };
}

}  // namespace ProjectNembra
