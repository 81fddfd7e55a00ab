/*
 * Turns frame times into whole frame rates kept in a ring, and works the figures out again from
 * the whole ring after each sample.
 */
#include "tools/overlays/FPSBuffer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/Time.h"

namespace ProjectNembra {

FPSBuffer::FPSBuffer(int bufferSize) : buffer(static_cast<size_t>(std::max(1, bufferSize)), 0) {}

void FPSBuffer::UpdateBuffer() { AddSample(engine::Time::UnscaledDeltaTime()); }

void FPSBuffer::AddSample(float unscaledFrameTime) {
    // This form turns away NaN as well.
    if (!(unscaledFrameTime > 0)) return;
    // A rate too high for an int is held at the largest one rather than overflowing.
    const double rate = 1.0 / static_cast<double>(unscaledFrameTime);
    // The cast drops the fraction: 0.016 s gives 62, and 2 s gives 0, which CalculateFPS passes
    // over.
    buffer[static_cast<size_t>(bufferIndex)] = rate >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rate);
    if (++bufferIndex >= static_cast<int>(buffer.size())) bufferIndex = 0;
    CalculateFPS();
}

void FPSBuffer::CalculateFPS() {
    // 64 bits, as samples may each be as large as INT_MAX.
    int64_t sum = 0;
    int written = 0;
    int highest = 0;
    int lowest = INT_MAX;
    for (int sample : buffer) {
        if (sample == 0) continue;
        ++written;
        sum += sample;
        highest = std::max(highest, sample);
        lowest = std::min(lowest, sample);
    }
    // The max avoids dividing by zero when no slot counts.
    values[static_cast<int>(FPSMetricType::Average)] = static_cast<int>(sum / std::max(1, written));
    values[static_cast<int>(FPSMetricType::Highest)] = highest;
    values[static_cast<int>(FPSMetricType::Lowest)] = lowest;
}

}  // namespace ProjectNembra
