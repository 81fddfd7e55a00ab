#pragma once
// A trembling outline: every frame each point of the polygon collider's first path takes a
// random step of up to Wobbles x the frame time, and the line follows it. Nothing pulls the
// points back.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class LineRenderer;
class PolygonCollider2D;
}  // namespace engine

namespace ProjectNembra {

class PolyWobbler : public engine::Component {
public:
    engine::Handle<engine::PolygonCollider2D> Poly;
    engine::Handle<engine::LineRenderer> LineRend;
    float Wobbles = 1;
    std::vector<engine::Vec2> points;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ProjectNembra
