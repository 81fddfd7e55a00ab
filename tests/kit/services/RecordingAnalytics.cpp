/*
 * Counts recorded events by scanning for an exact name match; an unknown name gives 0.
 */
#include "kit/services/RecordingAnalytics.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

int RecordingAnalytics::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace engine
