/*
 * Keeps one shared clock that the loop moves on and the getters read. BeginFrame advances scaled
 * and unscaled time, while a BeginFixedStep and EndFixedStep pair brackets one physics step.
 * Between those two, DeltaTime and TimeSinceStart switch to the fixed step and the physics time.
 */
#include "engine/platform/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixed = false;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float Time::DeltaTime() { return C().inFixed ? kFixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(C().inFixed ? C().fixedTime : C().time); }
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::FixedTime() { return static_cast<float>(C().fixedTime); }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return C().frameCount; }
bool Time::InFixedStep() { return C().inFixed; }

void Time::BeginFrame(float unscaledDt) {
    Clock& c = C();
    unscaledDt = std::max(0.0f, unscaledDt);
    c.unscaledDeltaTime = unscaledDt;
    c.unscaledTime += unscaledDt;
    // The cap comes before the scale: a 2 s hitch at scale 0.5 gives 1/3 * 0.5, about 0.167 s,
    // while unscaledTime gains the full 2 s.
    c.deltaTime = std::min(unscaledDt, kMaximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    ++c.frameCount;
}

void Time::BeginFixedStep() { C().inFixed = true; }
void Time::EndFixedStep() {
    // Moved on only as the step ends, so the first step after a reset sees 0 and the second 0.02.
    C().fixedTime += kFixedDeltaTime;
    C().inFixed = false;
}
void Time::Reset() { C() = Clock{}; }

}  // namespace engine
