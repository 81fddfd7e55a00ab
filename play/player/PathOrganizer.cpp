#include "play/player/PathOrganizer.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace ProjectNembra {

std::shared_ptr<PathOrganizer> PathOrganizer::FromJson(const nlohmann::json& j, const std::string& source,
                                                       int pointCount) {
    auto route = std::make_shared<PathOrganizer>();
    if (!j.is_object()) {
        engine::Log::Error(source, ": a route must be an object with \"Movement\"");
        return route;
    }
    if (auto n = j.find("Name"); n != j.end() && n->is_string()) route->Name = n->get<std::string>();
    auto m = j.find("Movement");
    if (m == j.end() || !m->is_array()) {
        engine::Log::Error(source, ": route \"", route->Name, "\" has no \"Movement\" list");
        return route;
    }
    for (const auto& v : *m) {
        if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < pointCount) {
            route->Movement.push_back(v.get<int>());
        } else {
            engine::Log::Error(source, ": route \"", route->Name, "\" has a point index outside 0..", pointCount - 1,
                               "; dropped");
        }
    }
    return route;
}

}  // namespace ProjectNembra
