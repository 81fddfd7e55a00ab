/*
 * Keeps the list of orbit pickers and the shared shadow colour current, and on refresh gives
 * random colours to pickers that have none of their own yet.
 */
#include "play/colortools/GlobalOrbitColorize.h"

#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "play/colortools/OrbitColorPicker.h"

namespace ProjectNembra {

void GlobalOrbitColorize::Awake() { Collect(); }

void GlobalOrbitColorize::Collect() {
    shadowColor.a = shadowAlpha;
    orbitors.clear();
    for (OrbitColorPicker* picker : gameObject().GetComponentsInChildren<OrbitColorPicker>())
        orbitors.emplace_back(picker);
}

void GlobalOrbitColorize::refresh() {
    Collect();
    for (const auto& handle : orbitors) {
        OrbitColorPicker* picker = handle.Get();
        // White serves as the mark for "not coloured yet", so a colour chosen by hand or by an
        // earlier refresh survives the next one.
        if (!picker || !(picker->regularColor == engine::Color::White())) continue;
        picker->regularColor = engine::Random::ColorHSV();
        picker->UpdateColors();
    }
}

}  // namespace ProjectNembra
