/*
 * Polls the memory query from the frame update, keeps the latest reading in `info` and writes it
 * to the label as text.
 */
#include "tools/overlays/MemoryProfile.h"

#include "engine/platform/Time.h"

namespace ProjectNembra {

std::string MemoryProfile::Format(const MemoryInfo& info) {
    const int percent =
        info.totalSize > 0
            ? static_cast<int>(static_cast<float>(info.usedSize) * 100.0f / static_cast<float>(info.totalSize))
            : 0;
    // Whole division drops the remainder, so 2047 kB prints as 1 MB.
    return std::to_string(info.usedSize / 1024) + "/" + std::to_string(info.totalSize / 1024) + " MB (" +
           std::to_string(percent) + "%)";
}

void MemoryProfile::Start() {
    if (!plugin) plugin = std::make_unique<ProcMemoryQuery>();
}

void MemoryProfile::Update() {
    if (engine::Time::FrameCount() % 15 != 0 || !plugin) return;
    // Read before the label is looked up, so `info` stays current without one.
    info = plugin->Read();
    if (engine::UIText* text = t.Get()) text->SetText(Format(info));
}

}  // namespace ProjectNembra
