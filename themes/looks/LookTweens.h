#pragma once
// The tweens the looks play on their parts. Each is linked to the part it writes, so a
// part destroyed mid-fade is simply left alone; a null part gives an empty reference.
// All run in real time with the library's default ease unless set otherwise.
#include <string>

#include "engine/tween/TweenRef.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class WorldText;

namespace LookTweens {

// The sprite's alpha from its current value to `to`.
engine::TweenRef Fade(engine::SpriteRenderer* sprite, float to, float duration);
// The text's alpha from its current value to `to`.
engine::TweenRef Fade(WorldText* text, float to, float duration);
// Writes `target` into the text over `duration`, linearly: at progress p the first
// p * length characters of the target, then random characters of `scramble` up to the
// target's length (the scramble decodes into the target).
engine::TweenRef ScrambleText(WorldText* text, std::string target, float duration, std::string scramble);
// The scramble text at progress p in 0..1, drawing random picks with engine::Random.
std::string ScrambleAt(const std::string& target, float p, const std::string& scramble);

}  // namespace LookTweens
}  // namespace ProjectNembra
