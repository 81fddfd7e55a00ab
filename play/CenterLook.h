#pragma once
#include "core/CenterLook.h"
