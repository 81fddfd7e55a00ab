#pragma once
// An author's colour receiver for a list of sprites, one contrast colour each: the i-th
// sprite of spriteRenderers takes the i-th colour of contrastColors. The regular colour
// goes to the object's own sprite. When it wakes it reads the background colour. Fewer
// colours than sprites logs one error line and paints nothing. The palette's editor
// commands read contrastColors.
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/catalogue/BoolRoutine.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class ColorRatiosRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    std::vector<float> ContrastRatios;
    std::vector<engine::Color> contrastColors;
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
    // Not used.
    std::string debugUrl;

    void SetContrastColor();
    void SetRegularColor();
    // Does nothing.
    void FindContrastColor() {}
    // Yields true once and ends; the ratio is not used.
    BoolRoutine GetColor(float /*ratio*/) const { return BoolRoutine({true}); }

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
