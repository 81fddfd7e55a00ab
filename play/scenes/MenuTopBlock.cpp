/*
 * Derives the block's active state from the two screens, at the start and again late in each
 * frame.
 */
#include "play/scenes/MenuTopBlock.h"

#include "engine/scene/Object.h"

namespace ProjectNembra {

void MenuTopBlock::Apply() {
    engine::Object* block = topBlock.Get();
    if (!block) return;
    const auto shown = [](const engine::Handle<engine::Object>& screen) {
        const engine::Object* o = screen.Get();
        return o && o->ActiveInHierarchy();
    };
    // With inverse set, one visible screen gives true != true, so the block goes off.
    const bool on = (shown(menuCanvas) || shown(afterGameView)) != inverse;
    if (block->ActiveSelf() != on) block->SetActive(on);
}

}  // namespace ProjectNembra
