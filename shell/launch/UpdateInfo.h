#pragma once
// One published release in the remote release list: its build code and how strongly the
// players of older builds are pushed to update to it.
#include <cstdint>

namespace ProjectNembra {

struct UpdateInfo {
    std::int32_t Version = -1;
    std::int32_t UpdatePriority = -1;
};

}  // namespace ProjectNembra
