#pragma once
// Colours a level's world text (a hint written on the level) from the active palette: its
// UIColor at the text's own alpha, when the text wakes and after every painting
// (Gaming::StyleSetted). Without a palette the text keeps its colour.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class WorldText;

class LevelTextColor : public engine::Component {
public:
    // The text coloured; the one on this object when not set.
    engine::Handle<WorldText> text;
    // The text's alpha, kept through every repaint.
    float alpha = 0.55f;

    void UpdateColors();

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
