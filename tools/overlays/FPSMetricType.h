#pragma once
// The three frame-rate figures, also their index in FPSBuffer::Values().
namespace ProjectNembra {

enum class FPSMetricType { Average = 0, Highest = 1, Lowest = 2 };

constexpr int kFPSMetricCount = 3;

}  // namespace ProjectNembra
