#pragma once
// An author's colour receiver for the centre look on its object: the contrast colours go
// to the look (baseColor := contrastColor, diamondColor := diamondContrastColor, then the
// look repaints). When it wakes it reads the background colour, when the scene has a
// "Background" object, and finds the look. A missing look logs one error line.
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/catalogue/BoolRoutine.h"

namespace ProjectNembra {

class CenterStyle;

class CenterColorRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    // Not used.
    float DiamondContrastRatio = 1.5f;
    engine::Color contrastColor = engine::Color::White();
    engine::Color diamondContrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    void SetContrastColor();
    // Does nothing.
    void FindContrastColor() {}
    // Yields true once and ends; the arguments are not used.
    BoolRoutine GetColor(engine::Color /*backColor*/, engine::Color /*frontColor*/, float /*ratio*/) const {
        return BoolRoutine({true});
    }

protected:
    void Awake() override;

private:
    engine::Handle<CenterStyle> centerStyle;
};

}  // namespace ProjectNembra
