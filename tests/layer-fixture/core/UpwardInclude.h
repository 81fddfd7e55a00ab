#pragma once
// Breaks the layers on purpose: the store may not know the play layer.
#include "play/player/Orbitor.h"
