#pragma once
// The HUD row of dots that shows the colours of the satellites that are pulling, packed at
// the front of the row: the first ActiveDotCount dots show a colour each (no colour twice),
// every other dot shows DefaultColor. It also gives the slider's background and the
// minimap's border the palette's background colour.
//
// The HUD's images are kept here as the colours they show; the HUD draws one dot image per
// entry of Dots. Colours are compared exactly, channel by channel.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace ProjectNembra {

class OrbitDots : public engine::Component {
public:
    engine::Color SliderBg = engine::Color::Clear();
    engine::Color MinimumOrbitDotsBg = engine::Color::Clear();
    engine::Color MiniMapBorderImg = engine::Color::Clear();
    engine::Color DefaultColor{0, 0, 0, 0.3f};
    int ActiveDotCount = 0;
    std::vector<engine::Color> Dots;

    // Shows the colour in the first free dot unless a dot shows it already. A full row, or
    // the free dots' own colour, changes nothing.
    void AddDot(engine::Color color);
    // Frees every dot that shows the colour. The free dots' own colour is never removed.
    void RemoveDot(engine::Color color);
    void ResetDots();
    // After a palette or style was applied.
    void UpdateColors();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Closes the gap one removal leaves: shown colours move up by one place.
    void ReOrder();

    engine::ScopedConnection styleSetted_;
};

}  // namespace ProjectNembra
