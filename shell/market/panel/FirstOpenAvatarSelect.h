#pragma once
// The first avatar choice: a screen that offers the letters of one style (_sceneStyle) in
// the market's grid, tinted from colorPalette, with its own style panel. When it starts it
// stores -2 as the player index (no choice yet) and fills the grid, no letter marked.
// Touching a letter marks it and hands its index to the panel; the panel's SELECT stores
// the style and the letter and, 0.5 s later, raises the panel's forFirstSelect, which the
// scene wires to whatever follows. No code opens it: it runs when a scene that holds it
// starts. Main thread only.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Scene;
}

namespace ProjectNembra {

class ColorPalette;
class SceneStyle;
class SkinEarnings;
namespace BodyList {
class BodyController;
}

class FirstOpenAvatarSelect : public engine::Component {
public:
    static constexpr const char* kTitle = "CHOOSE YOUR CHARACTER";

    engine::Handle<SkinEarnings> skinEarnings;
    engine::Handle<BodyList::BodyController> bodyController;
    std::shared_ptr<const ColorPalette> colorPalette;
    std::shared_ptr<const SceneStyle> _sceneStyle;

    // The screen built in code on its own canvas: its grid, its panel, painted from the
    // palette (the active or built-in one when null), offering the letters of style.
    static FirstOpenAvatarSelect* Build(std::shared_ptr<const ColorPalette> palette,
                                        std::shared_ptr<const SceneStyle> style, engine::Scene* scene = nullptr);

protected:
    void Start() override;
};

}  // namespace ProjectNembra
