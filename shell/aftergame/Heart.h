#pragma once
// One heart of the after-game view's lives row.
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class UIImage;
}  // namespace engine

namespace ProjectNembra {

struct Heart {
    engine::Handle<engine::UIImage> MainImage;
    engine::Handle<engine::UIImage> BorderImage;
    // Shown on an earned heart.
    engine::Handle<engine::Object> Effect;
};

}  // namespace ProjectNembra
