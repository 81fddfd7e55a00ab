#pragma once
// The banner that warns of obstacles ahead: shown while ForwardObstacles is raised, with one
// of its four texts drawn at random at every change (also when it hides).
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ForwardObstacleUI : public engine::Component {
public:
    engine::Handle<engine::Object> view;
    engine::Handle<engine::UIText> text;
    std::array<std::string, 4> s = {"Watch Where you're going!", "Have a care!", "Mind your step!",
                                    "There are obstacles ahead!"};

    void DetectionStatus(bool IsHit);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
