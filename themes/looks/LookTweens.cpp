/*
 * Builds tweens that write alpha or text to a look's part through a handle, so a step that finds
 * its part gone does nothing. ScrambleText drives progress from 0 to 1 and passes each value to
 * ScrambleAt, which works out the whole string afresh and keeps no state between steps.
 */
#include "themes/looks/LookTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra::LookTweens {

engine::TweenRef Fade(engine::SpriteRenderer* sprite, float to, float duration) {
    if (!sprite) return {};
    engine::Handle<engine::SpriteRenderer> h(sprite);
    return engine::Tween::To<float>([h] { return h ? h->GetColor().a : 0.0f; },
                                    [h](float a) {
                                        // The colour is read again at each step and only its alpha
                                        // replaced, so a tint set during the fade survives.
                                        if (auto* s = h.Get()) s->SetColor(s->GetColor().WithAlpha(a));
                                    },
                                    to, duration)
        .SetLink(sprite->Watch());
}

engine::TweenRef Fade(WorldText* text, float to, float duration) {
    if (!text) return {};
    engine::Handle<WorldText> h(text);
    return engine::Tween::To<float>([h] { return h ? h->Alpha() : 0.0f; },
                                    [h](float a) {
                                        if (auto* t = h.Get()) t->SetAlpha(a);
                                    },
                                    to, duration)
        .SetLink(text->Watch());
}

std::string ScrambleAt(const std::string& target, float p, const std::string& scramble) {
    // Works on decoded characters, so the cut between resolved and random never falls inside a
    // multi-byte one.
    const std::u32string goal = engine::RichText::Decode(target);
    const std::u32string pool = engine::RichText::Decode(scramble);
    const size_t n = goal.size();
    // Rounds down: 5 characters at p 0.5 give floor(2.5) = 2 resolved and 3 random. A p of 1 or
    // more takes the full length directly.
    const size_t shown = p >= 1 ? n : std::min(n, static_cast<size_t>(std::floor(std::max(0.0f, p) * float(n))));
    std::u32string out = goal.substr(0, shown);
    // With an empty pool the target's own characters fill the rest, so the full text shows from
    // the start.
    for (size_t k = shown; k < n; ++k)
        out.push_back(pool.empty() ? goal[k] : pool[static_cast<size_t>(engine::Random::Range(0, int(pool.size())))]);
    return engine::RichText::Encode(out);
}

engine::TweenRef ScrambleText(WorldText* text, std::string target, float duration, std::string scramble) {
    if (!text) return {};
    engine::Handle<WorldText> h(text);
    return engine::Tween::Float(0, 1, duration,
                                [h, target = std::move(target), scramble = std::move(scramble)](float p) {
                                    if (auto* t = h.Get()) t->SetText(ScrambleAt(target, p, scramble));
                                })
        .SetEase(engine::Ease::Linear)
        .SetLink(text->Watch());
}

}  // namespace ProjectNembra::LookTweens
