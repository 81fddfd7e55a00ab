/*
 * Paints the score view's particle lists in random palette colours and starts or clears them.
 * Every access to a list is preceded by the Complete test, directly or through Usable, which also
 * logs a failure. Play repaints first, so an incomplete list is reported there and then skipped
 * silently in its loop.
 */
#include "shell/oldviews/ScoreViewEffect.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/video/ParticleSystem.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

// The size test must come first, as it keeps the indexing in bounds. A list of eight passes on its
// first six, and the other two are never touched.
bool ScoreViewEffect::Complete(const List& list) {
    if (list.size() < kSystemsPerList) return false;
    for (std::size_t i = 0; i < kSystemsPerList; ++i)
        if (!list[i]) return false;
    return true;
}

bool ScoreViewEffect::Usable(const List& list, const char* name) {
    if (Complete(list)) return true;
    engine::Log::Error("ScoreViewEffect: the ", name, " list has fewer than six particle systems; left alone");
    return false;
}

void ScoreViewEffect::SetColors(const List& list, float a) {
    if (!colorPalette || colorPalette->circleColors.empty()) {
        engine::Log::Error("ScoreViewEffect: no circle colours to paint the particles with");
        return;
    }
    const auto& colors = colorPalette->circleColors;
    for (std::size_t i = 0; i < kSystemsPerList; ++i) {
        // Relies on the upper end being excluded: four colours give picks 0 to 3. Picks are
        // independent, so systems may share a colour.
        const int pick = engine::Random::Range(0, static_cast<int>(colors.size()));
        list[i]->SetStartColor(colors[static_cast<std::size_t>(pick)].WithAlpha(a));
    }
}

void ScoreViewEffect::UpdateColors() {
    if (Usable(mainParticles, "main")) SetColors(mainParticles, 1);
    if (Usable(death1Particles, "first death")) SetColors(death1Particles, 1);
    if (Usable(death2Particles, "second death")) SetColors(death2Particles, 1);
    if (Usable(glowParticles, "glow")) SetColors(glowParticles, kGlowAlpha);
}

void ScoreViewEffect::Play() {
    UpdateColors();
    const List* lists[] = {&mainParticles, &death1Particles, &death2Particles, &glowParticles};
    for (std::size_t i = 0; i < kSystemsPerList; ++i)
        for (const List* list : lists)
            if (Complete(*list)) (*list)[i]->Play();
}

void ScoreViewEffect::Stop() {
    const List* lists[] = {&mainParticles, &death1Particles, &death2Particles, &glowParticles};
    for (std::size_t i = 0; i < kSystemsPerList; ++i)
        for (const List* list : lists)
            if (Complete(*list)) (*list)[i]->Clear();
}

}  // namespace ProjectNembra
