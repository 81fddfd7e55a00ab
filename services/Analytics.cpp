/*
 * Sends every event through LogEvent, either to the installed sink or, without one, to the log as
 * a single line. Screen views and user properties are ordinary events with fixed parameter names.
 */
#include "services/Analytics.h"

#include <sstream>
#include <utility>

#include "engine/platform/Log.h"

namespace ProjectNembra {
namespace {
Analytics::Sink& CurrentSink() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static Analytics::Sink sink;
    return sink;
}
}  // namespace

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (Sink& sink = CurrentSink()) {
        sink(name, parameters);
        return;
    }
    std::ostringstream line;
    line << "Analytics: " << name;
    for (const Parameter& p : parameters) {
        line << ' ' << p.name << '=';
        // Each type the value can hold must be printable to a stream.
        std::visit([&line](const auto& v) { line << v; }, p.value);
    }
    engine::Log::Info(line.str());
}

void Analytics::LogScreenView(const std::string& screenClass, const std::string& screenName) {
    LogEvent(EventScreenView, {{ParameterScreenClass, screenClass}, {ParameterScreenName, screenName}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Without a sink, "lang" and "en" log as "Analytics: user_property name=lang value=en".
    LogEvent("user_property", {{"name", name}, {"value", value}});
}

Analytics::Sink Analytics::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // The moved-from sink is overwritten at once. An empty sink brings logging back, and the
    // returned one lets the caller restore the earlier state.
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace ProjectNembra
