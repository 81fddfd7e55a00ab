#pragma once
// The HUD's row of pull dots, drawn from OrbitDots: one dot image per satellite the player
// has left, each in the colour OrbitDots gives it (a satellite's colour while it pulls,
// a faint mark otherwise), on a pill in the row's background colour, after the player's
// marker (which the level painter colours). The row shows while an attempt is live.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class UIImage;
}  // namespace engine

namespace ProjectNembra {

class OrbitDots;

class OrbitDotsRow : public engine::Component {
public:
    engine::Handle<OrbitDots> dots;
    engine::Handle<engine::Object> row;
    engine::Handle<engine::UIImage> background;
    std::vector<engine::Handle<engine::UIImage>> images;

protected:
    void LateUpdate() override;
};

}  // namespace ProjectNembra
