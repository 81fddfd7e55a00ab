#pragma once
// An author's colour receiver for the target zone on its object: the contrast colour goes
// to the zone's look (circleColor, then the look repaints), the regular colour to the
// object's sprite. When it wakes it reads the level's background colour into
// backgroundColor. A missing look or sprite logs one error line and paints nothing.
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "themes/catalogue/BoolRoutine.h"

namespace ProjectNembra {

class TargetZoneColorRestClient : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::White();
    engine::Color regularColor = engine::Color::White();
    // Not used.
    float ContrastRatio = 3.5f;
    engine::Color contrastColor = engine::Color::White();
    // Not used.
    std::string debugUrl;

    void SetContrastColor();
    void SetRegularColor();
    // Does nothing.
    void FindContrastColor() {}
    // Yields true once and ends.
    BoolRoutine GetColor() const { return BoolRoutine({true}); }

protected:
    void Awake() override;

private:
    // Not used.
    engine::Color contrastAlpha = engine::Color::White();
};

}  // namespace ProjectNembra
