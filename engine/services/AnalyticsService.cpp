/*
 * Turns each event or user property into one compact JSON object and passes it to Append, which
 * logs it and adds it to the end of the file.
 */
#include "engine/services/AnalyticsService.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

void LocalAnalytics::Append(const std::string& line) {
    Log::Info("Analytics: ", line);
    std::ofstream out(Paths::PersistentDataPath() / kFile, std::ios::app);
    out << line << '\n';
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json line = {{"event", name}};
    nlohmann::json params = nlohmann::json::object();
    // Numbers stay JSON numbers and strings stay strings. If two parameters share a name, the
    // later one wins.
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    if (!parameters.empty()) line["parameters"] = params;
    // Indent -1 keeps the object on one line, and replace substitutes invalid UTF-8 where the
    // default handler would throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::json line = {{"userProperty", name}, {"value", value}};
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
