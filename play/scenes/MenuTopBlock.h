#pragma once
// Keeps the main menu's top block (the logo, or the last result) on screen only while a
// screen that shows it is up: the main menu's canvas, or the after-game view. The block
// lives in the after-game view's canvas, so it does not hide with the menu's canvas by
// itself; without this it would stay over the level while an attempt runs.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class MenuTopBlock : public engine::Component {
public:
    // The block that follows.
    engine::Handle<engine::Object> topBlock;
    // The screens that show it; a missing one counts as hidden.
    engine::Handle<engine::Object> menuCanvas;
    engine::Handle<engine::Object> afterGameView;
    // Shown exactly when neither screen is up instead (the in-play score bar).
    bool inverse = false;

    // The block shown exactly when one of the screens is active in the hierarchy.
    void Apply();

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace ProjectNembra
