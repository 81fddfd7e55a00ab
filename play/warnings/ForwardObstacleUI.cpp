/*
 * Redraws the banner's text and switches its view whenever the ForwardObstacles signal changes.
 */
#include "play/warnings/ForwardObstacleUI.h"

#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIText.h"
#include "play/warnings/ForwardObstacles.h"

namespace ProjectNembra {

void ForwardObstacleUI::Awake() {
    Listen(ForwardObstacles::Listener, [this](bool hit) { DetectionStatus(hit); });
}

void ForwardObstacleUI::DetectionStatus(bool IsHit) {
    // The upper bound 4 has to be exclusive, since s has indices 0 to 3.
    if (engine::UIText* t = text.Get()) t->SetText(s[static_cast<size_t>(engine::Random::Range(0, 4))]);
    if (engine::Object* v = view.Get()) v->SetActive(IsHit);
}

}  // namespace ProjectNembra
