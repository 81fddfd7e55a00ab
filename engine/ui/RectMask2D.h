#pragma once
// Clips the elements below its object (not the object's own graphic) to the object's
// rect: they are drawn only inside it and take touches only there. Nested masks clip to
// the overlap of their rects. A turned mask clips to its bounds.
#include "engine/scene/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
