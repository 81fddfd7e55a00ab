#pragma once
// A soft round light in screen-space UI: it adds its colour to what is drawn before it,
// strongest at its pivot and fading to nothing at Range (canvas units). Intensity scales
// the added light (above 1 it saturates sooner). It takes no touches.
#include "engine/ui/UIGraphic.h"

namespace engine {

class PointLight2D : public UIGraphic {
public:
    PointLight2D() { SetRaycastTarget(false); }

    float Range() const { return range_; }
    void SetRange(float r) { range_ = r > 0 ? r : 0; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i > 0 ? i : 0; }

    void Draw(UIDrawContext& context) override;

private:
    float range_ = 300;
    float intensity_ = 1;
};

}  // namespace engine
