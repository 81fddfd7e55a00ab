#pragma once
// Repaints the main menu's own elements from the active palette whenever a palette or
// style is applied (Gaming::StyleSetted), so a change of colour mode in the settings keeps
// the menu readable: each element takes the palette's ink (UIColor), its backdrop colour
// or its error colour, at the alpha it was built with.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class UIGraphic;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class MenuPaint : public engine::Component {
public:
    enum class Role { Ink, Backdrop, BackdropTo, Error };
    struct Entry {
        engine::Handle<engine::UIGraphic> graphic;
        Role role = Role::Ink;
        float alpha = 1;
    };
    std::vector<Entry> entries;

    void Add(engine::UIGraphic* graphic, Role role, float alpha = 1);
    // Records every graphic under root whose colour is one of the palette's roles (by its
    // red, green and blue), with its alpha.
    void AddAllUnder(engine::Object& root, const ColorPalette& palette);
    void Paint(const ColorPalette& palette);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
