#pragma once
// Colours the hand pointer's picture from the active palette: its parts take the palette's
// UIColor at their own alpha when the hand wakes and after every painting
// (Gaming::StyleSetted), so a colour mode or a style chosen while the first level waits in
// the menu does not leave the hand in the old palette's colour. Without a palette the
// parts keep their colours.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class HandColor : public engine::Component {
public:
    // The hand's parts, coloured at this alpha.
    std::vector<engine::Handle<engine::SpriteRenderer>> parts;
    float alpha = 0.9f;

    void UpdateColors();

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
