/*
 * Routes analytics either to an installed sink or to the engine's service, never to both.
 * LogScreenView goes through LogEvent and so follows the same choice.
 */
#include "services/analytics/Analytics.h"

#include <utility>

#include "engine/services/Services.h"

namespace ProjectNembra {
namespace {
// The static is built on first use, so a call made during another file's static initialisation
// still finds a valid, empty sink. It returns a reference so that SetSink can replace the stored
// one.
Analytics::Sink& CurrentSink() {
    static Analytics::Sink sink;
    return sink;
}
}  // namespace

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (Sink& sink = CurrentSink()) {
        sink(name, parameters);
        return;
    }
    std::vector<engine::AnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const Parameter& p : parameters) converted.push_back({p.name, p.value});
    engine::Services::Analytics().LogEvent(name, converted);
}

void Analytics::LogScreenView(const std::string& screenClass, const std::string& screenName) {
    LogEvent(EventScreenView, {{ParameterScreenClass, screenClass}, {ParameterScreenName, screenName}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (Sink& sink = CurrentSink()) {
        sink("user_property", {{"name", name}, {"value", value}});
        return;
    }
    engine::Services::Analytics().SetUserProperty(name, value);
}

Analytics::Sink Analytics::SetSink(Sink sink) {
    // A moved-from std::function has an unspecified state, so the next line must assign the new
    // sink at once.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace ProjectNembra
