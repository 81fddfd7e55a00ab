/*
 * Draws a line as separate dot objects that last until the next fixed step, so a lasting line has
 * to be drawn again after each one. A new line first removes the old: positions holds where dots
 * go, dots the handles needed to destroy them.
 */
#include "tools/debug/DottedLines.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {
using engine::Vec2;

void DottedLines::DestroyDots() {
    for (auto& dot : dots)
        if (engine::Object* o = dot.Get()) engine::Object::Destroy(o);
    dots.clear();
}

void DottedLines::DrawDottedLine(Vec2 start, Vec2 end) {
    DestroyDots();
    positions.clear();
    if (!(Delta > 0)) {
        engine::Log::Error("Dotted line: the spacing must be above 0, not ", Delta);
        return;
    }
    const float length = Vec2::Distance(start, end);
    // Limits the loop below, which makes about length / Delta rounds.
    if (length / Delta > static_cast<float>(kMaxDots)) {
        engine::Log::Error("Dotted line: ", length / Delta, " dots are more than ", kMaxDots);
        return;
    }
    const Vec2 direction = (end - start).Normalized();
    // Each point from the start, not from the previous one, so the spacing does not drift.
    for (int k = 0;; ++k) {
        const Vec2 p = start + direction * (Delta * static_cast<float>(k));
        // The end point is left out: length 1 and Delta 0.25 give dots at 0, 0.25, 0.5 and 0.75,
        // and length 0 gives none.
        if (!(Vec2::Distance(start, p) < length)) break;
        positions.push_back(p);
    }
    for (Vec2 p : positions) {
        engine::Object* dot = engine::Object::Create("Dot", transform());
        dot->transform().SetLocalScale({Size, Size, Size});
        dot->AddComponent<engine::SpriteRenderer>()->SetSprite(Dot);
        dot->transform().SetPosition({p.x, p.y, 0});
        dots.emplace_back(dot);
    }
}

void DottedLines::FixedUpdate() {
    // Empty positions mean no dots stand, since drawing destroys them before clearing the list.
    if (positions.empty()) return;
    DestroyDots();
    positions.clear();
}

}  // namespace ProjectNembra
