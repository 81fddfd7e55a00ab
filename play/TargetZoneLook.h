#pragma once
#include "core/TargetZoneLook.h"
