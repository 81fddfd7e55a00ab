#pragma once
// The additive scene "SoundScene": the event sounds, the satellites' taps, the buttons'
// clicks and the music. Its objects are made by SoundScene (the sound components' own
// layout); this registers them as the scene's builder.
namespace engine {
class Scene;
}

namespace ProjectNembra {

class SoundSceneBuilder {
public:
    static void Build(engine::Scene& scene);
    // Registers "SoundScene" with its synthesised sounds (once; later calls do nothing).
    static void Register();
};

}  // namespace ProjectNembra
