#pragma once
// A ring of recent frame rates (whole frames per second) and the average, highest and
// lowest of it. Slots holding 0 have not been written yet (or held a frame longer than a
// second) and take no part in the figures. The arrays are made once; a sample writes in place.
#include <array>
#include <vector>

#include "tools/overlays/FPSMetricType.h"

namespace ProjectNembra {

class FPSBuffer {
public:
    // At least one slot, whatever is asked.
    explicit FPSBuffer(int bufferSize);

    // One sample from this frame's unscaled time, then the figures anew. A frame of no
    // measurable length is skipped: it has no rate.
    void UpdateBuffer();
    // The same with a given frame time, for whoever measures time itself.
    void AddSample(float unscaledFrameTime);
    void CalculateFPS();

    const std::array<int, kFPSMetricCount>& Values() const { return values; }
    int AverageFPS() const { return values[0]; }
    int HighestFPS() const { return values[1]; }
    int LowestFPS() const { return values[2]; }
    int Size() const { return static_cast<int>(buffer.size()); }

private:
    std::vector<int> buffer;
    std::array<int, kFPSMetricCount> values{};
    int bufferIndex = 0;
};

}  // namespace ProjectNembra
