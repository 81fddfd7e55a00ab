#pragma once
// The iOS answers of the device add-ons: none yet.
#include "core/device/ScreenMode.h"

namespace ZelkoraAddOns {

class IOSAddons {
public:
    // Always Undefined.
    static ProjectNembra::ScreenMode ActiveScreenMode();
};

}  // namespace ZelkoraAddOns
