#pragma once
// The score view's particle effect: four lists of particle systems (main, two death bursts
// and a glow), six systems each, placed by the scene. Play paints every system a random
// circle colour of the palette and plays them; Stop removes their particles without
// stopping them. A list with fewer than six systems (or an empty slot among its first
// six) is left alone by all three, with a log line; the others go on. Main thread only.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class ParticleSystem;
}

namespace ProjectNembra {

class ColorPalette;

class ScoreViewEffect : public engine::Component {
public:
    static constexpr std::size_t kSystemsPerList = 6;
    static constexpr float kGlowAlpha = 0.05f;

    using List = std::vector<engine::Handle<engine::ParticleSystem>>;

    // Set by the score view.
    std::shared_ptr<const ColorPalette> colorPalette;
    List mainParticles;
    List death1Particles;
    List death2Particles;
    List glowParticles;

    void Play();
    void Stop();
    void UpdateColors();

private:
    // The start colour of the first six systems: each a new random circle colour at alpha a.
    void SetColors(const List& list, float a);
    static bool Complete(const List& list);
    static bool Usable(const List& list, const char* name);
};

}  // namespace ProjectNembra
