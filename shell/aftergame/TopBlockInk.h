#pragma once
// Keeps the main menu's top block readable. The block's result texts (title, scores,
// captions and frame) sit over the result view while it is shown, on that view's own dark
// background, and over the main menu, on the palette's background, once it has been
// hidden (the block keeps the last result). So they are written in white while the view
// is shown and in the active palette's UIColor otherwise, each at the alpha it was built
// with. Checked after every frame; a colour is set only when it changes. Without a palette
// the menu side keeps the built colours.
#include <utility>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class UIGraphic;
}  // namespace engine

namespace ProjectNembra {

class TopBlockInk : public engine::Component {
public:
    // The result view; while it is shown the block is written in white.
    engine::Handle<engine::Object> view;
    // The block's graphics with the alpha each was built with.
    std::vector<std::pair<engine::Handle<engine::UIGraphic>, float>> graphics;

    // Colours the graphics for the view's present state.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

}  // namespace ProjectNembra
