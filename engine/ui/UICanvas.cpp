/*
 * Derives the canvas scale from the current screen size on each call, and registers the canvas
 * with UISystem while it is enabled.
 */
#include "engine/ui/UICanvas.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UICanvas::SetReferenceResolution(Vec2 size) {
    // Sizes that are not positive are ignored, since ScaleFactor divides by them.
    if (size.x > 0 && size.y > 0) reference_ = size;
}

float UICanvas::ScaleFactor() const {
    const float w = std::log2(float(Screen::Width()) / reference_.x);
    const float h = std::log2(float(Screen::Height()) / reference_.y);
    // Blending logarithms balances the ratios: 2 and 1 at match 0.5 give 1.41, not 1.5.
    return std::exp2(w + (h - w) * match_);
}

Vec2 UICanvas::Size() const {
    const float s = ScaleFactor();
    return {float(Screen::Width()) / s, float(Screen::Height()) / s};
}

bool UICanvas::IsRootCanvas() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<UICanvas>()) return false;
    return true;
}

void UICanvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void UICanvas::OnEnable() {
    static uint64_t next = 0;
    // Numbered anew on each enabling, so a canvas switched off and on moves behind its equals in
    // the order.
    sequence_ = ++next;
    UISystem::Register(this);
}

void UICanvas::OnDisable() { UISystem::Unregister(this); }

void UICanvas::Update() { UISystem::ProcessInput(); }

}  // namespace engine
