/*
 * Guarantees the graphic a RectTransform, added on first need, and combines its colour, tint and
 * group fade for drawing.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UIGraphic::Awake() { GetRectTransform(); }

RectTransform& UIGraphic::GetRectTransform() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    return rt ? *rt : *gameObject().AddComponent<RectTransform>();
}

Color UIGraphic::DrawColor(const UIDrawContext& context) const {
    Color c = color_ * tint_;
    // The fade scales alpha only, because the colour is not premultiplied here.
    c.a *= context.alpha;
    return c;
}

}  // namespace engine
