/*
 * Counts each request to show the pop-up, but runs make only if allow is set, neverShown is not
 * and make is callable.
 */
#include "kit/services/ScriptedRatingPopup.h"

namespace engine {

bool ScriptedRatingPopup::ShowPopup(const std::function<void()>& make) {
    ++showRequests;
    if (!allow || neverShown || !make) return false;
    ++shown;
    make();
    return true;
}

void ScriptedRatingPopup::NeverShow() {
    ++neverShowCalls;
    neverShown = true;
}

}  // namespace engine
