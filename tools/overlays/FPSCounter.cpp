/*
 * Owns an FPSBuffer, made in Awake with a clamped size, and has it take a sample each frame.
 */
#include "tools/overlays/FPSCounter.h"

#include <algorithm>

namespace ProjectNembra {

void FPSCounter::Awake() {
    bufferSize = std::clamp(bufferSize, kMinBufferSize, kMaxBufferSize);
    fpsBuffer_ = std::make_unique<FPSBuffer>(bufferSize);
}

void FPSCounter::Update() {
    if (fpsBuffer_) fpsBuffer_->UpdateBuffer();
}

}  // namespace ProjectNembra
