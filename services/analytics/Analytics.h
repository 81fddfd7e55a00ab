#pragma once
// The analytics facade: events with parameters, screen views and a user property, sent to
// engine::Services::Analytics(). A sink installed here (tests) takes them instead; a user
// property then arrives as the event "user_property" with its name and value. Main thread
// only.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ProjectNembra {

class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };
    using Sink = std::function<void(const std::string& name, const std::vector<Parameter>& parameters)>;

    // The service's standard events and parameters.
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventPostScore = "post_score";
    static constexpr const char* EventSelectContent = "select_content";
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* ParameterLevelName = "level_name";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterScore = "score";
    static constexpr const char* ParameterCharacter = "character";
    static constexpr const char* ParameterContentType = "content_type";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterScreenClass = "screen_class";
    static constexpr const char* ParameterScreenName = "screen_name";
    static constexpr const char* EventShare = "share";
    static constexpr const char* ParameterMethod = "method";

    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
    // The standard screen-view event.
    static void LogScreenView(const std::string& screenClass, const std::string& screenName);
    // A user property (tests' sinks hear it as the event "user_property").
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Installs a sink in front of the service (an empty sink: the service again); returns
    // the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace ProjectNembra
