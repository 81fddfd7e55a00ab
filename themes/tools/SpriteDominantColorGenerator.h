#pragma once
// An author's holder for the style whose sprites' dominant colours are being collected; it
// has no behaviour of its own.
#include <memory>

#include "engine/scene/Component.h"

namespace ProjectNembra {

class SceneStyle;

class SpriteDominantColorGenerator : public engine::Component {
public:
    std::shared_ptr<SceneStyle> orbitElementGroup;
};

}  // namespace ProjectNembra
