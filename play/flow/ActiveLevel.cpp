/*
 * Defines the shared level holder; Reset drops controller and link functions together.
 */
#include "play/flow/ActiveLevel.h"

namespace ProjectNembra {

engine::Handle<LevelController> ActiveLevel::controller;
ActiveLevel::Link ActiveLevel::link;

void ActiveLevel::Reset() {
    controller.Reset();
    link = {};
}

}  // namespace ProjectNembra
