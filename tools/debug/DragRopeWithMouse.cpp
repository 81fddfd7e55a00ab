/*
 * Takes hold of a rope by its first segment and tweens that segment's body to this object's
 * position. TakeRopeOn does the set-up and makes the body kinematic, and Start then moves it with
 * MovePosition.
 */
#include "tools/debug/DragRopeWithMouse.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace ProjectNembra {

bool TakeRopeOn(engine::Component& driver, engine::Handle<Rope>& rope, engine::Handle<engine::Object>& firstSegment) {
    rope = driver.gameObject().GetComponent<Rope>();
    if (!rope) return false;
    // The rope lays its segments when it starts; a driver may start first.
    if (rope->Segments().empty()) rope->Build();
    // Build can end without laying a segment, for instance when the rope has fewer than two nodes.
    if (driver.transform().ChildCount() == 0) return false;
    firstSegment = &driver.transform().GetChild(0)->gameObject();
    if (auto* body = firstSegment->GetComponent<engine::Rigidbody2D>())
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    return true;
}

void DragRopeWithMouse::Start() {
    if (rope) return;
    if (!TakeRopeOn(*this, rope, firstSegment)) return;
    auto* body = firstSegment->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // Read once, so moving this object later does not change the goal.
    const engine::Vec2 end = transform().Position().xy();
    // The lambdas hold a raw body pointer, so the tween is linked to the body.
    engine::Tween::To<engine::Vec2>([body] { return body->Position(); },
                                    [body](engine::Vec2 v) { body->MovePosition(v); }, end, kMoveSeconds)
        .SetLink(body->Watch());
}

}  // namespace ProjectNembra
