/*
 * Nudges the engine's global time scale by a fixed step per frame, so 0.01 at 60 frames a second
 * makes 0.6 each second.
 */
#include "tools/debug/TimeController.h"

#include "engine/platform/Time.h"
#include "tools/keys/ToolKeys.h"

namespace ProjectNembra {

void TimeController::Update() {
    if (ToolKeys::IsHeld(ToolKey::A)) engine::Time::SetTimeScale(engine::Time::TimeScale() - difference);
    if (ToolKeys::IsHeld(ToolKey::S)) engine::Time::SetTimeScale(engine::Time::TimeScale() + difference);
    if (ToolKeys::IsHeld(ToolKey::D)) engine::Time::SetTimeScale(1);
}

}  // namespace ProjectNembra
