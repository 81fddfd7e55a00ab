#pragma once
// One level of the level list: its place, the name of its scene and its title.
#include <cstdint>
#include <string>

namespace ProjectNembra {

struct Level {
    std::int32_t Index = 0;
    std::string Id;  // the scene name, "Level" + number
    std::string DisplayName;

    bool operator==(const Level&) const = default;
};

}  // namespace ProjectNembra
