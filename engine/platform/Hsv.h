#pragma once
// Colours given by hue, saturation and value, each in 0..1 (a hue of 1 is the same as 0).
// Values outside 0..1 are clamped first.
#include "engine/platform/Math.h"

namespace engine {

// The colour of hue h, saturation s and value v at alpha a.
Color HSVToRGB(float h, float s, float v, float a = 1);

}  // namespace engine
