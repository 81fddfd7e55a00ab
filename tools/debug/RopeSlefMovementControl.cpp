#include "tools/debug/RopeSlefMovementControl.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "tools/debug/DragRopeWithMouse.h"

namespace ProjectNembra {

void RopeSlefMovementControl::Start() {
    if (!rope) {
        TakeRopeOn(*this, rope, firstSegment);
        return;
    }
    // A rope set in the scene: its own first segment is the one to swing.
    if (!firstSegment && !rope->Segments().empty()) firstSegment = rope->Segments().front().Get();
}

void RopeSlefMovementControl::Update() {
    elapsedTime += engine::Time::DeltaTime();
    if (!rope || !firstSegment) return;
    if (auto* body = firstSegment->GetComponent<engine::Rigidbody2D>())
        body->SetVelocity({2 * std::sin(elapsedTime), 0});
}

}  // namespace ProjectNembra
