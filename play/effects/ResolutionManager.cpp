/*
 * Awake sends the screen's size through For and applies the result only when both sides are
 * positive.
 */
#include "play/effects/ResolutionManager.h"

#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace ProjectNembra {

ResolutionManager::Size ResolutionManager::For(int resolution, int width, int height) {
    if (resolution <= 0 || width <= 0 || height <= 0) return {width, height};
    // Multiplied in 64 bits before dividing, to avoid overflow and keep precision: 1080 on a 1440
    // x 2960 screen gives 2960 * 1080 / 1440 = 2220.
    const int64_t h = static_cast<int64_t>(height) * resolution / width;
    return {resolution, static_cast<int>(h)};
}

void ResolutionManager::Awake() {
    const Size s = For(Resolution, engine::Screen::Width(), engine::Screen::Height());
    if (s.width <= 0 || s.height <= 0) {
        engine::Log::Error("ResolutionManager: the screen reports no size; the resolution is left as it is");
        return;
    }
    engine::Screen::SetSize(s.width, s.height);
}

}  // namespace ProjectNembra
