/*
 * Keeps one table of held keys, shared by all callers, which Press and Release write and IsHeld
 * reads. A key stays held until it is released or Reset clears the table.
 */
#include "tools/keys/ToolKeys.h"

#include <array>

#include "engine/platform/Input.h"

namespace ProjectNembra {
namespace {
// A function-local static is built on first use, whatever the start-up order.
std::array<bool, static_cast<size_t>(ToolKey::Count)>& Held() {
    static std::array<bool, static_cast<size_t>(ToolKey::Count)> held{};
    return held;
}
// Count is the table's size and not a key, so it must not become an index.
bool Valid(ToolKey key) { return key >= ToolKey::Left && key < ToolKey::Count; }
}  // namespace

void ToolKeys::Press(ToolKey key) {
    if (Valid(key)) Held()[static_cast<size_t>(key)] = true;
}

void ToolKeys::Release(ToolKey key) {
    if (Valid(key)) Held()[static_cast<size_t>(key)] = false;
}

bool ToolKeys::IsHeld(ToolKey key) {
    if (!Valid(key)) return false;
    if (Held()[static_cast<size_t>(key)]) return true;
    if (key == ToolKey::Left) return engine::Input::GetKeyDown(engine::Key::Left);
    if (key == ToolKey::Right) return engine::Input::GetKeyDown(engine::Key::Right);
    return false;
}

void ToolKeys::Reset() { Held() = {}; }

}  // namespace ProjectNembra
