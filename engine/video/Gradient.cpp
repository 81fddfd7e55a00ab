/*
 * Keeps colour and alpha as two separately sorted key lists and samples each on its own, so their
 * keys need not share times. SetKeys does the sorting that the lookup behind Evaluate relies on.
 */
#include "engine/video/Gradient.h"

#include <algorithm>

namespace engine {

Gradient Gradient::FromTo(Color from, Color to) {
    Gradient g;
    const GradientColorKey ck[2] = {{from.WithAlpha(1), 0.0f}, {to.WithAlpha(1), 1.0f}};
    const GradientAlphaKey ak[2] = {{from.a, 0.0f}, {to.a, 1.0f}};
    g.SetKeys(ck, ak);
    return g;
}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys) {
    colorKeys_.assign(colorKeys.begin(), colorKeys.end());
    alphaKeys_.assign(alphaKeys.begin(), alphaKeys.end());
    // Stable, so keys with equal times keep the caller's order and make a hard step: the first
    // ends one ramp, the last starts the next.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
template <class Key, class V, class Get>
V Sample(const std::vector<Key>& keys, float t, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25; nearly coincident keys skip the
            // division.
            const float f = span > 1e-6f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    // Reached only when a NaN defeats the comparisons above.
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    // The alpha inside the colour keys is ignored.
    const Color c = Sample(colorKeys_, t, Color::White(), [](const GradientColorKey& k) { return k.color; });
    const float a = Sample(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {c.r, c.g, c.b, a};
}

}  // namespace engine
