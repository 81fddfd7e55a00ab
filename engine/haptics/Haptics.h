#pragma once
// Short vibration patterns. Calls go to the installed device back end; the default one
// only logs the pattern. A global switch (the player's vibration setting) mutes them.
#include <memory>
#include <string_view>

namespace engine {

enum class HapticPattern { Selection, Success, Failure, LightImpact };

std::string_view HapticPatternName(HapticPattern pattern);

// What plays a pattern on a device (or pretends to).
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

class Haptics {
public:
    static void Play(HapticPattern pattern);
    static void Selection() { Play(HapticPattern::Selection); }
    static void Success() { Play(HapticPattern::Success); }
    static void Failure() { Play(HapticPattern::Failure); }
    static void LightImpact() { Play(HapticPattern::LightImpact); }

    // On by default; while off, nothing reaches the device.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Installs a device; null restores the logging stand-in. Returns the previous one.
    static std::unique_ptr<HapticsDevice> SetDevice(std::unique_ptr<HapticsDevice> device);
};

// The stand-in device: writes "Haptics: <pattern>" at info level.
class LoggingHaptics : public HapticsDevice {
public:
    void Play(HapticPattern pattern) override;
};

}  // namespace engine
