#pragma once
// What the two satellite warnings share: the badges and the pulse, their colours by the
// palette, and the dots made under a parent.
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

namespace warning_detail {

inline constexpr engine::Color kYellow{1, 1, 0, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};

// Yellow with no palette registered or on a dark one, else black.
engine::Color PaletteWarningColor();
// Sets an object's active state when it exists.
void SetActive(const engine::Handle<engine::Object>& o, bool on);
// Danger shown while alerting, Warning while only pulsing, the pulse while pulsing; the
// pulse's particles start in the colour of the state.
void ShowState(bool canAlert, bool canPulse, const engine::Handle<engine::Object>& danger,
               const engine::Handle<engine::Object>& warning, const engine::Handle<engine::Object>& pulse,
               const engine::Handle<engine::ParticleSystem>& particles, engine::Color dangerColor,
               engine::Color warningColor);
// `count` switched-off dots under `parent` at its origin, sorting order 10.
std::vector<engine::Handle<engine::SpriteRenderer>> MakeDots(engine::Transform* parent,
                                                             const std::shared_ptr<engine::Sprite>& sprite, int count);
// Dot i on at (p, 0) in colour c.
void ShowDot(const engine::Handle<engine::SpriteRenderer>& dot, engine::Vec2 p, engine::Color c);
void HideDot(const engine::Handle<engine::SpriteRenderer>& dot);

}  // namespace warning_detail

}  // namespace ProjectNembra
