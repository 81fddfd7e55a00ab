#include "play/scenes/MenuPaint.h"

#include <cmath>

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIGraphic.h"
#include "themes/ColorPalette.h"

namespace ProjectNembra {

void MenuPaint::Add(engine::UIGraphic* graphic, Role role, float alpha) {
    if (graphic) entries.push_back({graphic, role, alpha});
}

void MenuPaint::AddAllUnder(engine::Object& root, const ColorPalette& p) {
    const auto same = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 1e-4f;
    };
    for (engine::UIGraphic* g : root.GetComponentsInChildren<engine::UIGraphic>(true)) {
        const engine::Color c = g->GetColor();
        if (same(c, p.UIColor)) Add(g, Role::Ink, c.a);
        else if (same(c, p.backgroundFromColor)) Add(g, Role::Backdrop, c.a);
        else if (same(c, p.backgroundToColor)) Add(g, Role::BackdropTo, c.a);
        else if (same(c, p.ErrorColor)) Add(g, Role::Error, c.a);
    }
}

void MenuPaint::Paint(const ColorPalette& p) {
    for (const Entry& e : entries) {
        engine::UIGraphic* g = e.graphic.Get();
        if (!g) continue;
        engine::Color c = p.UIColor;
        if (e.role == Role::Backdrop) c = p.backgroundFromColor;
        else if (e.role == Role::BackdropTo) c = p.backgroundToColor;
        else if (e.role == Role::Error) c = p.ErrorColor;
        g->SetColor(c.WithAlpha(e.alpha));
    }
}

void MenuPaint::Awake() {
    Listen(Gaming::StyleSetted, [this] {
        if (Gaming::colorPalette) Paint(*Gaming::colorPalette);
    });
}

}  // namespace ProjectNembra
