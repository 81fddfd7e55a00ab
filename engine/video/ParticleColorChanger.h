#pragma once
// Gives a group of particle systems one colour over their lifetime and one playback speed.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/video/Gradient.h"

namespace engine {

class ParticleSystem;

class ParticleColorChanger : public Component {
public:
    std::vector<Handle<ParticleSystem>> particleSystems;
    Gradient customGradient;
    float playbackSpeed = 1;

    // Every listed system that still exists gets customGradient over its lifetime and
    // playbackSpeed.
    void UpdateColors();
};

}  // namespace engine
