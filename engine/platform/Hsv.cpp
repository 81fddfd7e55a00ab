/*
 * Converts hue, saturation and value to RGB by sextants of the hue circle.
 */
#include "engine/platform/Hsv.h"

#include <cmath>

namespace engine {

Color HSVToRGB(float h, float s, float v, float a) {
    h = mathf::Clamp01(h);
    s = mathf::Clamp01(s);
    v = mathf::Clamp01(v);
    // Hue 1 wraps to 0, keeping sector in 0..5. Hue 0.25 at full saturation and value gives sector
    // 1, f = 0.5 and the colour (0.5, 1, 0).
    const float scaled = (h >= 1 ? 0 : h) * 6;
    const int sector = static_cast<int>(std::floor(scaled));
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

}  // namespace engine
