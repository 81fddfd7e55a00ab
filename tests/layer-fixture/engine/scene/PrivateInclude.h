#pragma once
// Breaks the layers on purpose: the tween internals belong to tween/ alone.
#include "engine/tween/detail/TweenCore.h"
