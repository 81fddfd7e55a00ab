#pragma once
// Small helpers that the shell's views use to build their objects in code: canvases,
// images, texts and buttons placed in the 1080 x 1920 reference layout. Positions are
// offsets of the element's centre from its parent's centre, in canvas units (y up).
#include <memory>
#include <string>

#include "engine/platform/Math.h"

namespace engine {
class Object;
class Scene;
class Sprite;
class Transform;
class UIButton;
class UICanvas;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class UIBuilder {
public:
    struct ButtonParts {
        engine::UIButton* button = nullptr;
        engine::UIImage* image = nullptr;
        engine::UIText* label = nullptr;
    };

    // A root object that starts switched off, so that the components added to it wake
    // only once the view has been wired (switch it on at the end of the build).
    static engine::Object* Holder(const std::string& name, engine::Scene* scene);
    // A screen-space canvas under the holder, at a sorting order.
    static engine::UICanvas* Canvas(engine::Object& holder, const std::string& name, int sortingOrder);
    // An element pinned at the parent's centre.
    static engine::Object* Element(engine::Object& parent, const std::string& name, engine::Vec2 position,
                                   engine::Vec2 size);
    // An element stretched over the whole parent.
    static engine::Object* Stretched(engine::Object& parent, const std::string& name);
    static engine::UIImage* Image(engine::Object& parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color,
                                  std::shared_ptr<engine::Sprite> sprite = nullptr);
    // Centred, single-line text unless wrap; sized to fit between half and the full size.
    static engine::UIText* Text(engine::Object& parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size, const std::string& text, float fontSize, engine::Color color,
                                bool bold = false);
    // A rounded button with a centred label.
    static ButtonParts Button(engine::Object& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                              engine::Color fill, const std::string& label, float fontSize, engine::Color labelColor);

    // A rounded rectangle of that size in canvas units.
    static std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vec2 size, float radius);
    static void SetShown(engine::Object* object, bool shown);

    // The palette to build with: the given one, the active one, or the built-in fallback.
    static const ColorPalette& PaletteOr(const ColorPalette* palette);
};

}  // namespace ProjectNembra
