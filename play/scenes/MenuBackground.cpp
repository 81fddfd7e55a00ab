/*
 * Checks the registered palette once a frame and repaints the gradient's material and the camera's
 * clear colour when it is a different object from the one last applied. Awake fills the unset
 * handles first, since the check it then runs paints through them.
 */
#include "play/scenes/MenuBackground.h"

#include "core/registry/Gaming.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void MenuBackground::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!cam) cam = gameObject().GetComponentInParent<engine::Camera>();
    LateUpdate();
}

void MenuBackground::LateUpdate() {
    std::shared_ptr<const ColorPalette> palette =
        Gaming::colorPalette ? Gaming::colorPalette : ColorPalette::Fallback();
    // Pointers are compared, not colours: a palette edited in place is not repainted.
    if (palette == applied_) return;
    Apply(std::move(palette));
}

void MenuBackground::Apply(std::shared_ptr<const ColorPalette> p) {
    if (!p) return;
    // p is moved from here, so the colours below are read through applied_.
    applied_ = std::move(p);
    const ColorPalette& palette = *applied_;
    if (engine::SpriteRenderer* r = sprite.Get()) {
        engine::Material& m = r->MaterialInstance();
        m.SetColor("_ColorFrom", palette.backgroundFromColor.WithAlpha(1));
        m.SetColor("_ColorTo", palette.backgroundToColor.WithAlpha(1));
    }
    if (engine::Camera* c = cam.Get()) c->SetBackgroundColor(palette.backgroundToColor.WithAlpha(1));
}

}  // namespace ProjectNembra
