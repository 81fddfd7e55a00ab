#pragma once
// Paints red discs into an image's texture under a tracked UI element, every frame once
// armed. The painted texture is the image sprite's own (its splat texture); texture pixels
// count from the bottom-left corner, as the image's 0..1 position does.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIImage.h"

namespace engine {
class Image;
}

namespace ProjectNembra {

class DotClick : public engine::Component {
public:
    static constexpr int kRadius = 25;

    engine::Handle<engine::UIImage> rend;
    engine::Handle<engine::UIGraphic> player;
    bool canStart = false;

    // Arms the painting (bound to a button).
    void st() { canStart = true; }

    // Fills a disc of pixels around (cx, cy); pixels off the texture are left out.
    static void Circle(engine::Image& texture, int cx, int cy, int radius, engine::Color color);

protected:
    void Update() override;
};

}  // namespace ProjectNembra
