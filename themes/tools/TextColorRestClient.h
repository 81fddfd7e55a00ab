#pragma once
// An author's colour receiver for the text on its object: holds a regular and a contrast
// colour and paints the text with either. When it wakes backgroundColor := the colour of
// the nearest UI image on its object or a parent (the engine's one image kind stands for
// both the package image and the plain one), else the level's background colour. A
// missing text logs one error line and paints nothing.
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "themes/catalogue/BoolRoutine.h"

namespace ProjectNembra {

class TextColorRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    engine::Color contrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    // The text := contrastColor.
    void SetContrastColor();
    // The text := regularColor.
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
