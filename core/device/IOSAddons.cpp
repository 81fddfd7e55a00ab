/*
 * Reports the appearance as Undefined without asking the system anything.
 */
#include "core/device/IOSAddons.h"

namespace ZelkoraAddOns {

ProjectNembra::ScreenMode IOSAddons::ActiveScreenMode() { return ProjectNembra::ScreenMode::Undefined; }

}  // namespace ZelkoraAddOns
