#pragma once
// Collects the log lines written while it lives, and puts the previous sink back after.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            lines.push_back(line);
            (level == engine::LogLevel::Error ? errors : infos).push_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A line equal to `line`, at any level.
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Lines that contain `part`.
    bool HasError(std::string_view part) const { return Count(errors, part) > 0; }
    bool HasInfo(std::string_view part) const { return Count(infos, part) > 0; }
    int CountErrors(std::string_view part) const { return Count(errors, part); }

    std::vector<std::string> lines;  // every level, in order
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    static int Count(const std::vector<std::string>& from, std::string_view part) {
        return static_cast<int>(std::count_if(from.begin(), from.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    engine::Log::Sink previous_;
};
