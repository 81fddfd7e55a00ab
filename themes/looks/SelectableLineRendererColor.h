#pragma once
// Switches a line's start and end colours (alpha included) between a default and a
// selected colour as the touch selection selects and deselects the satellite it belongs to
// (the Selectable on its object or the nearest parent). The orbit look uses it for a
// satellite's path line.
#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/SelectableBehaviour.h"

namespace engine {
class LineRenderer;
}

namespace ProjectNembra {

class SelectableLineRendererColor : public engine::SelectableBehaviour {
public:
    engine::Color DefaultColor = engine::Color::White();
    engine::Color SelectedColor = engine::Color(0, 1, 0, 1);
    // The line; its own object's when empty.
    engine::Handle<engine::LineRenderer> lineRenderer;

    // Shows the default colour.
    void UpdateColors();

protected:
    void Start() override;
    void OnSelect(const engine::Finger& finger) override;
    void OnDeselect() override;

private:
    void ChangeColor(engine::Color color);
    bool IsSelectableNow() const;
};

}  // namespace ProjectNembra
