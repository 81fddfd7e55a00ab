#pragma once
// A colour that changes over 0..1 through colour keys and alpha keys, each linear between
// its keys and held beyond the first and the last.
#include <span>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    // White and opaque throughout.
    Gradient() = default;
    // From one colour to another, alphas included.
    static Gradient FromTo(Color from, Color to);

    // Keys are sorted by time; empty lists mean white or opaque.
    void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
