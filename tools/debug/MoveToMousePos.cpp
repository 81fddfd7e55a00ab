/*
 * Runs a steering loop each frame: pick the target, turn, choose between moving and braking, step
 * forward, then change the speed. The step uses the speed left by the frame before, as the speed
 * is updated last.
 */
#include "tools/debug/MoveToMousePos.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"

namespace ProjectNembra {

// Being its own target, the object has no distance to cover and stays put until a touch moves the
// target.
void MoveToMousePos::Start() { newPosition = transform().Position(); }

void MoveToMousePos::Update() {
    const float dt = engine::Time::DeltaTime();
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        const engine::Camera* camera = engine::Camera::Main();
        if (camera && touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
            const engine::Vec2 world = camera->ScreenToWorldPoint(touch.position).xy();
            if (engine::Physics2D::OverlapPoint(world)) newPosition = {world.x, world.y, 0};
        }
    }

    const engine::Vec3 p = transform().InverseTransformPoint(newPosition);
    // Measured from the up axis: a target straight ahead gives 0. At 0.02 s a frame dt * 50 is 1,
    // a full correction.
    const float turn = std::atan2(p.x, p.y) * engine::kRad2Deg * -1.0f * dt * 50.0f;
    transform().SetRotation(transform().Rotation() + turn);
    if (engine::Object* sprite = spriteTransform.Get()) sprite->transform().SetRotation(0);

    const float d = engine::Vec2::Distance(transform().Position().xy(), newPosition.xy());
    // Between 1 and 3 units the flag keeps its value, so it does not flicker.
    if (canMove && d < 1) canMove = false;
    else if (!canMove && d > 3) canMove = true;

    const engine::Vec2 up = transform().Up();
    transform().SetPosition(transform().Position() + engine::Vec3(up * (speed * dt * 50.0f * 0.1f)));
    // Full speed takes 0.4 s to reach and 0.2 s to lose.
    speed = std::clamp(speed + dt * 50.0f * (canMove ? 0.05f : -0.1f), 0.0f, 1.0f);
}

}  // namespace ProjectNembra
