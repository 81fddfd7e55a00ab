#pragma once
// The additive ad scene "AdScene": one object carrying the Yodo component.
#include "engine/scene/Scene.h"

namespace ProjectNembra {

class AdScene {
public:
    static void Build(engine::Scene& scene);
    // Registers the scene's builder once.
    static void Register();
};

}  // namespace ProjectNembra
