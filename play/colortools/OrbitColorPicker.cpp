/*
 * Spreads one orbit colour over the satellite, its bloom, shadow, line and name. Waking resolves
 * the part handles and then paints; UpdateColors runs the same painting later without searching
 * again. The shared alphas and the shadow colour are read from the global coloriser at each
 * painting, so a change there shows up at the next one. The bloom and line components first
 * receive their default and selected colours and are told to show them at the end.
 */
#include "play/colortools/OrbitColorPicker.h"

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/services/Device.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "play/colortools/GlobalOrbitColorize.h"
#include "play/player/Orbitor.h"
#include "themes/looks/SelectableLineRendererColor.h"
#include "themes/looks/SelectableSpriteRendererColor.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;

namespace {
// A null parent gives null, so without a satellite child the four lookups for its parts simply
// find nothing.
template <class T>
T* ChildComponent(engine::Transform* parent, const char* name) {
    engine::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}
bool InEditor() { return engine::Device::Platform() == engine::RuntimePlatform::Editor; }
}  // namespace

void OrbitColorPicker::Awake() {
    engine::Transform* satellite = transform().Find(kSatelliteName);
    // One missing handle replaces both, so the sprite and the satellite component come from the
    // same child.
    if (!Orbitor || !OrbitorScript) {
        Orbitor = ChildComponent<engine::SpriteRenderer>(&transform(), kSatelliteName);
        // The class name is qualified because inside this class plain Orbitor means the sprite
        // handle member.
        OrbitorScript = ChildComponent<ProjectNembra::Orbitor>(&transform(), kSatelliteName);
    }
    if (engine::Object* orbits = engine::Object::Find(kGlobalsName))
        Globals = orbits->GetComponent<GlobalOrbitColorize>();
    if (!BloomBg) BloomBg = ChildComponent<SelectableSpriteRendererColor>(satellite, "BloomBg");
    if (!Shadow) Shadow = ChildComponent<engine::SpriteRenderer>(satellite, "Shadow");
    if (!Line) Line = ChildComponent<SelectableLineRendererColor>(satellite, "Line");
    if (!Name) Name = ChildComponent<WorldText>(satellite, "Name");
    Paint(true);
}

void OrbitColorPicker::UpdateColors() { Paint(false); }

void OrbitColorPicker::Paint(bool waking) {
    // Tested before any part is touched, so without a coloriser even the satellite keeps its old
    // colour, although that step needs nothing from it.
    GlobalOrbitColorize* globals = Globals.Get();
    if (!globals) {
        engine::Log::Error("OrbitColorPicker: no global orbit coloriser on \"", kGlobalsName, "\" for \"",
                           gameObject().Name(), "\"");
        return;
    }
    const bool editor = InEditor();
    if (engine::SpriteRenderer* satellite = Orbitor.Get()) satellite->SetColor(regularColor);

    // With regularColor (0, 1, 0, 1) and a bloom cutout of 0.3, the default is (0, 1, 0, 0.3)
    // while the selected colour stays opaque.
    bloomColor = Algorithms::Alpha(regularColor, globals->bloomAlphaCutout);
    SelectableSpriteRendererColor* bloom = BloomBg.Get();
    if (bloom) {
        bloom->DefaultColor = bloomColor;
        bloom->SelectedColor = regularColor;
    }

    WorldText* name = Name.Get();
    if (engine::SpriteRenderer* shadow = Shadow.Get()) shadow->SetColor(globals->shadowColor);
    if (!waking && !editor && name) name->MaterialInstance().SetColor(kOutlineColor, globals->shadowColor);

    SelectableLineRendererColor* line = Line.Get();
    if (line) {
        line->DefaultColor = Algorithms::Alpha(regularColor, globals->lineAlphaCutout);
        line->SelectedColor = regularColor;
    }
    if (name) name->SetColor(regularColor);

    // The renderers must be in place before the UpdateColors calls at the end, which put the
    // colours on screen.
    if (bloom && !bloom->spriteRenderer)
        bloom->spriteRenderer = bloom->gameObject().GetComponent<engine::SpriteRenderer>();
    if (line && !line->lineRenderer) line->lineRenderer = line->gameObject().GetComponent<engine::LineRenderer>();

    if (editor) {
        if (ProjectNembra::Orbitor* script = OrbitorScript.Get()) {
            // The line object and the centre are assigned before DrawLine so that the path is
            // drawn with them; if either is not found, the satellite keeps what it had.
            if (line) script->_line = &line->gameObject();
            if (engine::Object* center = engine::Object::Find(kCenterName)) script->Center = &center->transform();
            script->DrawLine();
        }
    }
    // Skipped in just one case, waking outside the editor; there the default and selected colours
    // are stored but not yet shown.
    if (!waking || editor) {
        if (bloom) bloom->UpdateColors();
        if (line) line->UpdateColors();
    }
}

}  // namespace ProjectNembra
