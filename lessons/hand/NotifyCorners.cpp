/*
 * Fades two colour properties on the first two shared materials of a sprite shape and strings such
 * fades into a timeline of nested delayed calls. Notify reads the colour field once, so a change
 * made during a flash shows only in the next one.
 */
#include "lessons/hand/NotifyCorners.h"

#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteShapeRenderer.h"

namespace ProjectNembra {

engine::Color NotifyCorners::Half(engine::Color c) {
    const engine::Color black = engine::Color::Black();
    // Alpha is averaged too: white gives (0.5, 0.5, 0.5, 1), while a colour of alpha 0 still gives
    // alpha 0.5.
    return {(black.r + c.r) / 2, (black.g + c.g) / 2, (black.b + c.b) / 2, (black.a + c.a) / 2};
}

void NotifyCorners::UpdateColors(engine::Color col, float t) {
    engine::SpriteShapeRenderer* shape = spriteShape.Get();
    if (!shape) return;
    const std::vector<std::shared_ptr<engine::Material>> materials = shape->SharedMaterials();
    for (size_t m = 0; m < 2 && m < materials.size(); ++m) {
        for (const char* property : {kColor1, kColor2}) {
            // Held weakly, so a fade that outlives its material does nothing instead of keeping it
            // alive.
            std::weak_ptr<engine::Material> weak = materials[m];
            const std::string name = property;
            const engine::Color from = materials[m]->GetColor(name);
            engine::Tween::Float(0, 1, t, [weak, name, from, col](float s) {
                if (auto mat = weak.lock()) mat->SetColor(name, engine::Color::Lerp(from, col, s));
            }).SetUpdate(true);
        }
    }
}

void NotifyCorners::Notify() {
    const engine::LifeWatch watch = Watch();
    const engine::Color c = color;
    const engine::Color half = Half(c);
    // Each step runs its colour change and, after its wait, the next step.
    auto at = [this, watch](float wait, std::function<void()> fn) {
        // The callbacks use this component through a raw pointer, so the watch is tested first;
        // once the component is gone, the rest of the chain is dropped.
        engine::Tween::DelayedCall(wait, [watch, fn = std::move(fn)] {
            if (!watch.expired()) fn();
        });
    };
    UpdateColors(c, 0.7f);
    at(1.0f, [this, at, c, half] {
        UpdateColors(half, 0.35f);
        at(0.35f, [this, at, c, half] {
            UpdateColors(c, 0.35f);
            at(0.35f, [this, at, c, half] {
                UpdateColors(half, 0.35f);
                at(0.35f, [this, at, c] {
                    UpdateColors(c, 0.35f);
                    at(1.0f, [this] { UpdateColors(engine::Color::Black(), 0.7f); });
                });
            });
        });
    });
}

}  // namespace ProjectNembra
