#pragma once
// Colours the image on its object with a blend of two colours instead of one: Color1 at
// the bottom (Vertical) or the left (Horizontal), Color2 at the other side. Both are
// multiplied by the image's own colour.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class UIGradientDirection { Vertical, Horizontal };

class UIGradient : public Component {
public:
    Color Color1() const { return color1_; }
    void SetColor1(Color c) { color1_ = c; }
    Color Color2() const { return color2_; }
    void SetColor2(Color c) { color2_ = c; }
    UIGradientDirection Direction() const { return direction_; }
    void SetDirection(UIGradientDirection d) { direction_ = d; }

    // The blend at t (0 at Color1's side, 1 at Color2's).
    Color Evaluate(float t) const { return Color::Lerp(color1_, color2_, t < 0 ? 0 : t > 1 ? 1 : t); }

private:
    Color color1_ = Color::White();
    Color color2_ = Color::Black();
    UIGradientDirection direction_ = UIGradientDirection::Vertical;
};

}  // namespace engine
