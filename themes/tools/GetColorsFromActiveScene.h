#pragma once
// An author's capture tool for the palette of the open scene. Its only command, SaveLight,
// does nothing.
#include <memory>

#include "engine/scene/Component.h"

namespace ProjectNembra {

class ColorPalette;

class GetColorsFromActiveScene : public engine::Component {
public:
    bool IsDark = false;
    std::shared_ptr<ColorPalette> instance;

    void SaveLight() {}
};

}  // namespace ProjectNembra
