#pragma once
#include "core/OrbitLook.h"
