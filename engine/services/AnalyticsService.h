#pragma once
// The analytics service: events with parameters (a screen view is the event "screen_view")
// and user properties. Nothing answers back.
// LocalAnalytics writes each event and property as one JSON line to
// <data folder>/analytics.jsonl and to the log.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Append(const std::string& line);
};

}  // namespace engine
