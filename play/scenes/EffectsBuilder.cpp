/*
 * Attaches the view effects to objects that already exist: a parallax component on each background
 * layer given, and a trail object under the fairy's body. Missing layers or a missing body are
 * skipped, and fairyLine then stays null in the second case.
 */
#include "play/scenes/EffectsBuilder.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/LineRenderer.h"
#include "play/effects/FixedTrailRenderer.h"
#include "play/effects/ParallaxLayer.h"
#include "themes/looks/SetColors.h"

namespace ProjectNembra {

namespace {

void Parallax(SetColors* layer, float multiplier) {
    if (!layer) return;
    auto* p = layer->gameObject().AddComponent<ParallaxLayer>();
    p->multiplier = multiplier;
    p->horizontalOnly = false;
}

}  // namespace

EffectsBuilder::Parts EffectsBuilder::Build(SetColors* front, SetColors* middle, SetColors* back,
                                            engine::Object* fairyBody) {
    Parts parts;
    Parallax(back, 0.35f);
    Parallax(middle, 0.2f);
    Parallax(front, 0.08f);
    if (fairyBody) {
        engine::Object* trailObject = engine::Object::Create("FairyTrail", fairyBody->transform());
        auto* line = trailObject->AddComponent<engine::LineRenderer>();
        // The trail object is a child of the body; world-space points stay where they were laid
        // instead of moving along with it.
        line->SetUseWorldSpace(true);
        line->SetStartWidth(0.35f);
        line->SetEndWidth(0.04f);
        line->SetSortingOrder(19);
        auto* trail = trailObject->AddComponent<FixedTrailRenderer>();
        trail->IsFairy = true;
        trail->time = 0.6f;
        // The trail component works on this same line, which is also returned for colouring.
        trail->lr = line;
        parts.fairyLine = line;
    }
    return parts;
}

}  // namespace ProjectNembra
