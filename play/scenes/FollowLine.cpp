/*
 * Resolves its three handles each frame and copies the objects' positions into the line.
 */
#include "play/scenes/FollowLine.h"

#include "engine/scene/Object.h"
#include "engine/video/LineRenderer.h"

namespace ProjectNembra {

void FollowLine::LateUpdate() {
    engine::LineRenderer* l = line.Get();
    engine::Object* a = from.Get();
    engine::Object* b = to.Get();
    // If one end is gone, the line keeps its last points.
    if (!l || !a || !b) return;
    l->SetPositionCount(2);
    l->SetPosition(0, a->transform().Position());
    l->SetPosition(1, b->transform().Position());
}

}  // namespace ProjectNembra
