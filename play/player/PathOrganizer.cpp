/*
 * Builds a route from JSON and turns a field error thrown on the way into a log line and a null
 * pointer, so a half-filled route is dropped here and never reaches the caller.
 */
#include "play/player/PathOrganizer.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/JsonFields.h"

namespace ProjectNembra {

using engine::JsonFields;

namespace {
// Far more points than a route of 24 path points needs.
constexpr std::size_t kLongestRoute = 2048;
}  // namespace

std::shared_ptr<PathOrganizer> PathOrganizer::FromJson(const nlohmann::json& j, const std::string& source,
                                                       int pointCount) {
    try {
        JsonFields o(j, "", {JsonFields::kFloatLargest, kLongestRoute});
        auto route = std::make_shared<PathOrganizer>();
        route->Name = o.Str("Name", "");
        o.List("Movement", true, [&](const nlohmann::json& v, const std::string& path) {
            const int m = JsonFields::ReadInt(v, path);
            // With the default of 24 points, 23 passes and 24 fails.
            if (m < 0 || m >= pointCount)
                JsonFields::Fail(path, "point index must be 0 to " + std::to_string(pointCount - 1));
            route->Movement.push_back(m);
        });
        // Comes after the reads, because unknown fields can be told apart only once the known ones
        // have been asked for.
        o.Done();
        return route;
    } catch (const engine::JsonFieldError& e) {
        engine::Log::Error(source, ": ", e.what());
        return nullptr;
    }
}

}  // namespace ProjectNembra
