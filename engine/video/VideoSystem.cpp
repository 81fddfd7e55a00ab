/*
 * Holds one process-wide pointer to a video system, set by each constructor and read through
 * Current.
 */
#include "engine/video/VideoSystem.h"

#include "engine/platform/Screen.h"

namespace engine {
namespace {
VideoSystem*& CurrentSlot() {
    static VideoSystem* current = nullptr;
    return current;
}
}  // namespace

VideoSystem::VideoSystem() : frame_(Screen::kReferenceWidth, Screen::kReferenceHeight) { CurrentSlot() = this; }

VideoSystem::~VideoSystem() {
    // A newer system may have taken the slot; destroying an older one then leaves it registered.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

VideoSystem* VideoSystem::Current() { return CurrentSlot(); }

HeadlessVideoSystem::HeadlessVideoSystem() = default;

HeadlessVideoSystem::HeadlessVideoSystem(int width, int height) { frame_.Resize(width, height); }

}  // namespace engine
