/*
 * Keeps analytics calls in memory in call order, so a test can inspect names, parameters and
 * properties afterwards or count events by name.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace engine {

// Test double of analytics: records every event and user property.
class RecordingAnalytics : public AnalyticsService {
public:
    struct Entry {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Entry> events;
    // Pairs in a list, not a map, so setting one property twice keeps both values.
    std::vector<std::pair<std::string, std::string>> properties;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
    int Count(const std::string& name) const;
};

}  // namespace engine
