#pragma once
// A palette catalogue entry: the palette's id and the resource path of its asset.
#include <string>

namespace ProjectNembra {

struct ColorPath {
    // Equal to the palette asset's id.
    std::string id;
    // Resource path of the palette asset below the content folder ("palettes/night.json").
    std::string path;
    bool operator==(const ColorPath&) const = default;
};

}  // namespace ProjectNembra
