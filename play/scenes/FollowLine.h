#pragma once
// Keeps a two-point line between two objects, every frame after they have moved.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

namespace ProjectNembra {

class FollowLine : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> line;
    engine::Handle<engine::Object> from;
    engine::Handle<engine::Object> to;

protected:
    void LateUpdate() override;
};

}  // namespace ProjectNembra
