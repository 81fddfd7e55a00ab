/*
 * Counts each dependency check and posts the answer scripted at that moment, unless silent is set.
 */
#include "kit/services/ScriptedServiceKit.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

void ScriptedServiceKit::CheckDependencies(CheckDone done) {
    ++checks;
    if (silent) return;
    MainThread::Post([done, a = answer] {
        if (done) done(a);
    });
}

}  // namespace engine
