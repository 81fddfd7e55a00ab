#pragma once
// A satellite's route: indices into the centre's 24 path points, in travel order.
// Routes are content (inline in a level file, or a file of their own).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ProjectNembra {

struct PathOrganizer {
    std::string Name;
    std::vector<int> Movement;

    // {"Name": "...", "Movement": [0, 3, 6]} read through the strict field reader: Movement
    // is required and each entry must be 0..pointCount-1, Name is optional, "comment" is
    // skipped and any other field is an error. A route that breaks these gives null and one
    // error line "<source>: <field>: <message>".
    static std::shared_ptr<PathOrganizer> FromJson(const nlohmann::json& j, const std::string& source,
                                                   int pointCount = 24);
};

}  // namespace ProjectNembra
