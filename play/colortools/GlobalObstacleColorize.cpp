/*
 * Collects the obstacle pickers when it wakes and, when it starts, draws a colour for each one
 * still alive, stores it in the picker and has the picker paint itself.
 */
#include "play/colortools/GlobalObstacleColorize.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "play/colortools/ObstacleColorPicker.h"

namespace ProjectNembra {

void GlobalObstacleColorize::Awake() {
    obstacles.clear();
    for (ObstacleColorPicker* p : gameObject().GetComponentsInChildren<ObstacleColorPicker>())
        obstacles.emplace_back(p);
}

void GlobalObstacleColorize::Start() {
    if (colors.empty()) {
        if (!obstacles.empty())
            engine::Log::Error("GlobalObstacleColorize: no colours for ", obstacles.size(), " obstacles on \"",
                               gameObject().Name(), "\"");
        return;
    }
    for (const auto& handle : obstacles) {
        ObstacleColorPicker* picker = handle.Get();
        if (!picker) continue;
        // Size 0 has returned above, and the index relies on the integer Range leaving out its
        // upper bound: three colours give 0, 1 or 2. Draws are independent, so neighbours may
        // match.
        picker->color = colors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
        // The colour is stored first because Start paints from that field; if the picker's own
        // Start runs later, it paints the same colour.
        picker->Start();
    }
}

}  // namespace ProjectNembra
