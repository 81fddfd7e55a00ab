/*
 * Shows the counter's average, highest and lowest rates on three labels at a set interval. Awake
 * finds or adds the counter and starts a refresh routine; Update adds time to each routine and
 * calls Refresh when its wait is over. The number texts are made in the constructor, so a refresh
 * picks a ready string.
 */
#include "tools/overlays/FPSDisplay.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/Object.h"

namespace ProjectNembra {
namespace {
std::array<std::string, FPSDisplay::kMaxTracked + 1> MakeNumberStrings() {
    std::array<std::string, FPSDisplay::kMaxTracked + 1> strings;
    // Each slot holds its own index as text; the last, with a plus, stands for kMaxTracked and
    // above.
    for (int i = 0; i < FPSDisplay::kMaxTracked; ++i) strings[static_cast<size_t>(i)] = std::to_string(i);
    strings[FPSDisplay::kMaxTracked] = "+" + std::to_string(FPSDisplay::kMaxTracked);
    return strings;
}
}  // namespace

FPSDisplay::FPSDisplay() : numberStrings(MakeNumberStrings()) {}

void FPSDisplay::Awake() {
    counter = gameObject().GetComponent<FPSCounter>();
    if (!counter) counter = gameObject().AddComponent<FPSCounter>();
    // The order must match FPSBuffer's values, as Refresh pairs them by index.
    labels = {averageLabel, highestLabel, lowestLabel};
    UpdateDisplay();
}

int FPSDisplay::UpdateDisplay() {
    // Each call adds one more routine with its own timer.
    routines_.push_back({nextHandle_, 0});
    return nextHandle_++;
}

void FPSDisplay::Update() {
    // A rate of 0 would refresh without end within one frame.
    const float wait = std::clamp(refreshRate, kMinRefreshRate, kMaxRefreshRate);
    for (Routine& r : routines_) {
        r.waited += engine::Time::DeltaTime();
        if (r.waited < wait) continue;
        // The remainder is kept so the interval does not drift: 0.55 against a wait of 0.5 carries
        // 0.05 over.
        r.waited -= wait;
        if (r.waited >= wait) r.waited = 0;  // a long stall refreshes once, not once per missed wait
        Refresh();
    }
}

void FPSDisplay::Refresh() {
    const FPSBuffer* buffer = counter ? counter->GetFPSBuffer() : nullptr;
    if (!buffer) return;
    const int maxShown = std::clamp(maxTrackedFPS, kMinFramerate, kMaxTracked);
    const float target = static_cast<float>(std::clamp(targetFramerate, kMinFramerate, kMaxFramerate));
    const int count = std::min(static_cast<int>(labels.size()), kFPSMetricCount);
    for (int i = 0; i < count; ++i) {
        const int v = buffer->Values()[static_cast<size_t>(i)];
        // The text is capped at maxShown but the ratio is not: 90 against a target of 60 passes
        // 1.5.
        labels[static_cast<size_t>(i)].UpdateLabel(numberStrings[static_cast<size_t>(std::clamp(v, 0, maxShown))],
                                                   static_cast<float>(v) / target);
    }
}

}  // namespace ProjectNembra
