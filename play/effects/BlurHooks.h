#pragma once
// The menu blur of the camera's image effect: BlurActive while the settings (or the older
// lose view) cover the game, BlurDisable when they close; the bloom goes back to the
// registered palette's amount (kept as it is with no palette).
namespace engine {
class PostEffects;
}

namespace ProjectNembra {

class BlurHooks {
public:
    static constexpr float kMenuBloom = 0.3f;
    static void BlurActive(engine::PostEffects& effect);
    static void BlurDisable(engine::PostEffects& effect);
};

}  // namespace ProjectNembra
