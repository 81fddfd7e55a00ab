#pragma once
// A satellite's route: indices into the centre's 24 path points, in travel order.
// Routes are content (content/routes/*.json or inline in a level file).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ProjectNembra {

struct PathOrganizer {
    std::string Name;
    std::vector<int> Movement;

    // {"Name": "...", "Movement": [0, 3, 6]}; entries outside 0..pointCount-1 are dropped
    // with an error line naming the source.
    static std::shared_ptr<PathOrganizer> FromJson(const nlohmann::json& j, const std::string& source,
                                                   int pointCount = 24);
};

}  // namespace ProjectNembra
