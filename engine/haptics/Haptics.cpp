/*
 * Sends haptic patterns to one shared device behind an on/off switch; a logging device fills the
 * slot until another is installed.
 */
#include "engine/haptics/Haptics.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {
struct HapticsState {
    std::unique_ptr<HapticsDevice> device = std::make_unique<LoggingHaptics>();
    bool enabled = true;
};
HapticsState& S() {
    static HapticsState s;
    return s;
}
}  // namespace

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return "Selection";
        case HapticPattern::Success: return "Success";
        case HapticPattern::Failure: return "Failure";
        case HapticPattern::LightImpact: return "LightImpact";
    }
    return "Unknown";
}

void Haptics::Play(HapticPattern pattern) {
    HapticsState& s = S();
    // A pattern played while off is dropped, not kept for later.
    if (s.enabled && s.device) s.device->Play(pattern);
}

bool Haptics::Enabled() { return S().enabled; }
void Haptics::SetEnabled(bool enabled) { S().enabled = enabled; }

std::unique_ptr<HapticsDevice> Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) {
    // Null is replaced before the swap, so the slot is never left empty; after it the local holds
    // the old device, whose ownership goes to the caller.
    if (!device) device = std::make_unique<LoggingHaptics>();
    std::swap(S().device, device);
    return device;
}

void LoggingHaptics::Play(HapticPattern pattern) { Log::Debug("Haptics: ", HapticPatternName(pattern)); }

}  // namespace engine
