#pragma once
// Shows the average, highest and lowest frame rate of the FPSCounter on the same object
// (added when missing) in three labels, refreshed every `refreshRate` seconds of scaled
// time. The texts come from `numberStrings`, made once when the display is made, so a
// refresh makes no new strings. A figure of `maxTrackedFPS` or more shows the string at
// that index ("+300" with the default); a negative one shows "0".
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "tools/overlays/FPSCounter.h"
#include "tools/overlays/FPSLabel.h"

namespace ProjectNembra {

class FPSDisplay : public engine::Component {
public:
    static constexpr int kMaxTracked = 300;
    static constexpr float kMinRefreshRate = 0.05f;
    static constexpr float kMaxRefreshRate = 3.0f;
    static constexpr int kMinFramerate = 30;
    static constexpr int kMaxFramerate = 300;

    // "0" to "299", then "+300".
    const std::array<std::string, kMaxTracked + 1> numberStrings;
    FPSLabel averageLabel;
    FPSLabel highestLabel;
    FPSLabel lowestLabel;
    float refreshRate = 0.2f;
    int targetFramerate = 60;
    int maxTrackedFPS = 300;
    std::vector<FPSLabel> labels;
    engine::Handle<FPSCounter> counter;

    FPSDisplay();

    // Starts one more display routine beside the first; returns its handle.
    int UpdateDisplay();
    int RoutineCount() const { return static_cast<int>(routines_.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Routine {
        int handle = 0;
        float waited = 0;
    };
    void Refresh();

    std::vector<Routine> routines_;
    int nextHandle_ = 1;
};

}  // namespace ProjectNembra
