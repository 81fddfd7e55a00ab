#pragma once
// An author's colour receiver for the image on its object: holds a regular and a contrast
// colour and paints the image with either. When it wakes it reads the level's background
// colour into backgroundColor. A missing image logs one error line and paints nothing.
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "themes/catalogue/BoolRoutine.h"

namespace ProjectNembra {

class ProceduralImageColorRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    engine::Color contrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    // The image := contrastColor.
    void SetContrastColor();
    // The image := regularColor.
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
