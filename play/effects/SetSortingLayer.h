#pragma once
// Puts a renderer on sorting layer "Default" with a chosen sorting order. At wake it takes the
// renderer on its object when none is set and applies sortingOrder; SetLayer(order) stores the
// order first and applies it.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Renderer;
}

namespace ProjectNembra {

class SetSortingLayer : public engine::Component {
public:
    static constexpr const char* kLayerName = "Default";

    engine::Handle<engine::Renderer> _renderer;
    int sortingOrder = 0;

    void SetLayer();
    void SetLayer(int order);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
