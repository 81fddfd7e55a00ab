/*
 * Switches a spawner between pausing and spawning through a chain of delayed calls. Start waits
 * StartDelay and then WorkTime; from then on X and Work schedule each other, with or without a
 * spawner. With the default times pauses begin at 5 s and 15 s, and spawning resumes at 10 s.
 */
#include "play/hazards/LavaController.h"

#include "engine/spawner/ObjectSpawner.h"
#include "engine/tween/Tween.h"

namespace ProjectNembra {

void LavaController::Start() {
    const engine::LifeWatch self = Watch();
    pending_ = engine::Tween::DelayedCall(StartDelay, [this] {
                   pending_ = engine::Tween::DelayedCall(WorkTime, [this] { X(); }).SetLink(Watch());
               }).SetLink(self);
}

void LavaController::X() {
    if (engine::ObjectSpawner* spawner = ultimateSpawner.Get()) spawner->SetMode(engine::SpawnMode::Input);
    pending_ = engine::Tween::DelayedCall(WaitTime, [this] { Work(); }).SetLink(Watch());
}

void LavaController::Work() {
    if (engine::ObjectSpawner* spawner = ultimateSpawner.Get()) {
        spawner->SetMode(engine::SpawnMode::RandomGaps);
        spawner->firstSpawnTime = 0;
        spawner->minGap = kMinGap;
        spawner->maxGap = kMaxGap;
    }
    pending_ = engine::Tween::DelayedCall(WorkTime, [this] { X(); }).SetLink(Watch());
}

}  // namespace ProjectNembra
