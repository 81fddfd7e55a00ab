#pragma once
// Sets the drawing surface to `Resolution` pixels wide with the height that keeps the
// screen's shape, and the target frame rate.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class ResolutionManager : public engine::Component {
public:
    int Resolution = 1080;
    int Fps = 60;

    struct Size {
        int width;
        int height;
    };
    // The surface for a screen of width x height pixels.
    static Size For(int resolution, int width, int height);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
