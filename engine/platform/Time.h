#pragma once
// Frame and physics time. The engine's loop advances it; headless runs drive it with a
// virtual clock, so the same inputs give the same results every time.
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Scaled seconds of this frame (the fixed step inside physics-step callbacks).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    // Scaled seconds since start (physics time inside physics-step callbacks).
    static float TimeSinceStart();
    static float UnscaledTime();
    static float RealtimeSinceStartup() { return UnscaledTime(); }
    static float FixedTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static bool InFixedStep();

    // Driven by the engine loop.
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
