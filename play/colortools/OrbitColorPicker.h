#pragma once
// Holds the colour of an older level's orbit and paints the satellite's parts with it,
// taking the bloom and line alphas and the shadow colour from the scene's global orbit
// coloriser (on the object "Orbits").
//
// Parts are found when it wakes. When the satellite's sprite or its satellite component is
// missing, both are taken from the direct child "Orbitor"; Globals := the coloriser on
// "Orbits" (kept as it was without that object); BloomBg, Shadow, Line, Name := the
// components of the "Orbitor" child's children "BloomBg", "Shadow", "Line", "Name", each
// only when empty. It then paints as UpdateColors does, except that it leaves the name's
// outline alone and shows the bloom's and the line's default colours only in the editor.
//
// UpdateColors: the satellite := regularColor; the bloom's default := regularColor at the
// coloriser's bloom alpha, its selected := regularColor; the shadow := the coloriser's
// shadow colour (outside the editor also the name's outline); the line's default :=
// regularColor at the coloriser's line alpha, its selected := regularColor; the name :=
// regularColor; the bloom and the line take the renderers on their own objects when
// empty; in the editor the satellite's line := the line's object, its centre := the scene
// object "Center", and the satellite draws its path; then the bloom and the line show
// their default colours. "In the editor" means the platform reports the editor.
//
// Missing parts are skipped. Without a global coloriser painting logs one error line and
// does nothing.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class GlobalOrbitColorize;
class Orbitor;
class SelectableLineRendererColor;
class SelectableSpriteRendererColor;
class WorldText;

class OrbitColorPicker : public engine::Component {
public:
    static constexpr const char* kSatelliteName = "Orbitor";
    static constexpr const char* kGlobalsName = "Orbits";
    static constexpr const char* kCenterName = "Center";
    static constexpr const char* kOutlineColor = "_OutlineColor";

    engine::Color regularColor = engine::Color::White();
    engine::Handle<engine::SpriteRenderer> Orbitor;
    engine::Handle<GlobalOrbitColorize> Globals;
    engine::Handle<SelectableSpriteRendererColor> BloomBg;
    engine::Handle<engine::SpriteRenderer> Shadow;
    engine::Handle<SelectableLineRendererColor> Line;
    engine::Handle<WorldText> Name;

    // Paints every part as above.
    void UpdateColors();
    // The scene holds no colours of its own for this picker; does nothing.
    void GetColorsFromScene() {}

    ProjectNembra::Orbitor* Satellite() const { return OrbitorScript.Get(); }
    engine::Color BloomColor() const { return bloomColor; }

protected:
    void Awake() override;

private:
    // The steps shared by waking and UpdateColors; `waking` leaves the name's outline
    // alone and shows the default colours only in the editor.
    void Paint(bool waking);

    engine::Handle<ProjectNembra::Orbitor> OrbitorScript;
    engine::Color bloomColor = engine::Color::White();
};

}  // namespace ProjectNembra
