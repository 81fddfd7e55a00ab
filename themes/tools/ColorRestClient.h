#pragma once
// An author's colour receiver for the sprite on its object: holds a regular and a contrast
// colour and paints the sprite with either. When it wakes it reads the level's background
// colour into backgroundColor. A missing sprite logs one error line and paints nothing.
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "themes/catalogue/BoolRoutine.h"

namespace ProjectNembra {

class ColorRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    engine::Color contrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    // The sprite := contrastColor.
    void SetContrastColor();
    // The sprite := regularColor.
    void SetRegularColor();
    // Does nothing.
    void FindContrastColor() {}
    // Yields true once and ends.
    BoolRoutine GetColor() const { return BoolRoutine({true}); }

protected:
    void Awake() override;

private:
    void Paint(engine::Color color);
};

}  // namespace ProjectNembra
