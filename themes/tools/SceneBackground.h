#pragma once
// The level's background colour as the colour tools read it: the colour property
// "_ColorTo" of the shared material of the sprite on the scene object "Background".
// Reading it where there is no such object, sprite or material logs one error line naming
// the tool that asked and leaves the colour as it was.
#include <memory>

#include "engine/platform/Math.h"

namespace engine {
class Material;
}

namespace ProjectNembra {

class SceneBackground {
public:
    static constexpr const char* kObjectName = "Background";
    static constexpr const char* kColorProperty = "_ColorTo";

    // The background sprite's shared material; null without one.
    static std::shared_ptr<engine::Material> Material();
    // Whether the scene has an object named "Background".
    static bool Exists();
    // color := the background colour; false (and an error line naming `who`) without one.
    static bool Read(const char* who, engine::Color& color);
    // color := the colour of `material`; false (and an error line) when it is null.
    static bool Read(const char* who, const std::shared_ptr<engine::Material>& material, engine::Color& color);
};

}  // namespace ProjectNembra
