/*
 * Builds UI objects out of smaller steps. Element and Stretched create a child with its
 * RectTransform, Image and Text each add their component to an Element, and Button puts a Text
 * inside an Image that also carries the UIButton. The helpers keep no state of their own and
 * return raw pointers to what they added to the scene, so that a view can wire the parts together.
 */
#include "shell/widgets/UIBuilder.h"

#include <algorithm>

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using engine::Object;
using engine::RectTransform;
using engine::Vec2;

engine::Object* UIBuilder::Holder(const std::string& name, engine::Scene* scene) {
    Object* holder = Object::Create(name, scene);
    holder->SetActive(false);
    return holder;
}

engine::UICanvas* UIBuilder::Canvas(Object& holder, const std::string& name, int sortingOrder) {
    Object* o = Object::Create(name, holder.transform());
    auto* canvas = o->AddComponent<engine::UICanvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

engine::Object* UIBuilder::Element(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object* o = Object::Create(name, parent.transform());
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, size);
    return o;
}

engine::Object* UIBuilder::Stretched(Object& parent, const std::string& name) {
    Object* o = Object::Create(name, parent.transform());
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

engine::UIImage* UIBuilder::Image(Object& parent, const std::string& name, Vec2 position, Vec2 size,
                                  engine::Color color, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = Element(parent, name, position, size)->AddComponent<engine::UIImage>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    return image;
}

engine::UIText* UIBuilder::Text(Object& parent, const std::string& name, Vec2 position, Vec2 size,
                                const std::string& text, float fontSize, engine::Color color, bool bold) {
    auto* label = Element(parent, name, position, size)->AddComponent<engine::UIText>();
    label->SetText(text);
    label->SetColor(color);
    label->SetFontSize(fontSize);
    label->SetFontSizeMax(fontSize);
    // Auto-sizing works between this floor and the full size: a 40-unit font may shrink to 20,
    // while one below 2 units is held at a floor of 1.
    label->SetFontSizeMin(std::max(1.0f, fontSize * 0.5f));
    label->SetEnableAutoSizing(true);
    label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    label->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    // The text takes no part in raycasts, so a touch on a button's label is left to the image
    // beneath it.
    label->SetRaycastTarget(false);
    return label;
}

UIBuilder::ButtonParts UIBuilder::Button(Object& parent, const std::string& name, Vec2 position, Vec2 size,
                                         engine::Color fill, const std::string& label, float fontSize,
                                         engine::Color labelColor) {
    ButtonParts parts;
    // Half the shorter side as radius makes the short ends full half circles: a 400 x 100 button
    // gets a radius of 50, which RoundedSprite turns into a 100 x 25 sprite with a radius of 12.5.
    parts.image = Image(parent, name, position, size, fill, RoundedSprite(size, std::min(size.x, size.y) * 0.5f));
    parts.button = parts.image->gameObject().AddComponent<engine::UIButton>();
    // The label is a child of the image, so {0, 0} is the button's centre. It leaves 20 units free
    // at the left and right and 10 above and below: 360 x 80 in a 400 x 100 button.
    parts.label =
        Text(parts.image->gameObject(), "Label", {0, 0}, {size.x - 40, size.y - 20}, label, fontSize, labelColor, true);
    return parts;
}

std::shared_ptr<engine::Sprite> UIBuilder::RoundedSprite(Vec2 size, float radius) {
    // Drawn at a quarter of the reference size: enough for smooth corners on any phone.
    const int w = std::max(4, static_cast<int>(size.x * 0.25f));
    // Without the floor of 4, a side under 4 units would truncate to 0 pixels.
    const int h = std::max(4, static_cast<int>(size.y * 0.25f));
    return engine::Sprite::RoundedRect(w, h, std::max(1.0f, radius * 0.25f));
}

void UIBuilder::SetShown(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Returns a reference and not a copy, so the caller must not keep it longer than the palette
// lives.
const ColorPalette& UIBuilder::PaletteOr(const ColorPalette* palette) {
    if (palette) return *palette;
    if (Gaming::colorPalette) return *Gaming::colorPalette;
    return *ColorPalette::Fallback();
}

}  // namespace ProjectNembra
