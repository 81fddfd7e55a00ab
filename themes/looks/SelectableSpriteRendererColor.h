#pragma once
// Switches a sprite between a default and a selected colour as the touch selection selects
// and deselects the satellite it belongs to (the Selectable on its object or the nearest
// parent). Every colour it shows takes the alpha gate `alpha` instead of its own alpha; the
// gate starts at 0, so the sprite shows nothing until MakeVisible has opened it and a
// colour has been applied. The orbit look uses it for a satellite's bloom.
#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/SelectableBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class SelectableSpriteRendererColor : public engine::SelectableBehaviour {
public:
    // At start, DefaultColor := the sprite's current colour.
    bool AutoGetDefaultColor = false;
    // At start, SelectedColor := DefaultColor with alpha 1.
    bool AutoSetSelectedColor = false;
    engine::Color DefaultColor = engine::Color::White();
    engine::Color SelectedColor = engine::Color(0, 1, 0, 1);
    // The sprite; its own object's when empty.
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    // Shows the default colour.
    void UpdateColors();
    // Gate := 0. Nothing is repainted; the gate shows at the next colour change.
    void MakeInvisible();
    // Gate := DefaultColor's alpha. Nothing is repainted either.
    void MakeVisible();
    float Alpha() const { return alpha; }

protected:
    void Start() override;
    void OnSelect(const engine::Finger& finger) override;
    void OnDeselect() override;

private:
    void ChangeColor(engine::Color color);
    bool IsSelectableNow() const;

    float alpha = 0;
};

}  // namespace ProjectNembra
