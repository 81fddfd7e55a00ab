/*
 * Gives storage to the registry's static slots and events, with the few functions that handle them
 * by a rule. Sound slots are chosen by event, the active target is converted between transform and
 * object, and Reset brings the whole registry back to its start state. Being static, the slots
 * outlive a scene, so what one scene leaves in them stays until it is overwritten or cleared.
 */
#include "core/registry/Gaming.h"

#include "engine/scene/Object.h"

namespace ProjectNembra {

engine::Handle<GameManager> Gaming::gameManager;
std::shared_ptr<const ColorPalette> Gaming::colorPalette;
engine::Handle<engine::TouchSelector> Gaming::touchSelector;
engine::Handle<LevelDesigner> Gaming::levelDesigner;
engine::Handle<PlayerController> Gaming::playerController;
engine::Handle<engine::Object> Gaming::ActiveTarget;
engine::Handle<ButtonAudio> Gaming::buttonSounds;
engine::Handle<OrbitAudio> Gaming::orbitSounds;
engine::Handle<EventBasedSoundEffect> Gaming::hitSoundEffect;
engine::Handle<EventBasedSoundEffect> Gaming::gameStartSoundEffect;
engine::Handle<EventBasedSoundEffect> Gaming::gameContinueSoundEffect;
engine::Handle<EventBasedSoundEffect> Gaming::onLoseSoundEffect;
engine::Handle<EventBasedSoundEffect> Gaming::onWinSoundEffect;
engine::Handle<EventBasedSoundEffect> Gaming::fairyShowSoundEffect;
engine::Handle<EventBasedSoundEffect> Gaming::fairyMoveSoundEffect;
engine::Handle<engine::Object> Gaming::fadeView;
engine::Handle<DeathEffect> Gaming::deathEffect;
engine::Handle<TargetZoneDetection> Gaming::targetZone;
engine::Handle<ScoreSlider> Gaming::ScoreView;
engine::Handle<OrbitDots> Gaming::Dots;
engine::Handle<LevelScenerio> Gaming::Scenerio;
engine::Handle<AfterGameUI> Gaming::AfterGameView;
engine::Event<> Gaming::StyleSetted;
bool Gaming::IsDollyActive = false;
engine::Handle<SimulateDirection> Gaming::simulateDirection;
engine::Event<> Gaming::LevelStartListener;

void Gaming::SetUpGlobal(engine::Handle<EventBasedSoundEffect> x, EventName global) {
    // With no default case, a number outside the enum writes nothing. A new EventName needs its
    // own case here and a slot that Reset empties.
    switch (global) {
        case EventName::OnHit: hitSoundEffect = x; break;
        case EventName::OnWin: onWinSoundEffect = x; break;
        case EventName::OnLose: onLoseSoundEffect = x; break;
        case EventName::GameStart: gameStartSoundEffect = x; break;
        case EventName::GameContinue: gameContinueSoundEffect = x; break;
        case EventName::FairyShow: fairyShowSoundEffect = x; break;
        case EventName::FairyMove: fairyMoveSoundEffect = x; break;
    }
}

engine::Transform* Gaming::ActiveTargetTransform() {
    // The handle notices when the object is destroyed, but the raw pointer returned here does not,
    // so ask again instead of keeping it.
    engine::Object* target = ActiveTarget.Get();
    return target ? &target->transform() : nullptr;
}

void Gaming::SetActiveTarget(engine::Transform* target) {
    // The null test comes first because gameObject() needs a real transform; an empty handle
    // stands for no target.
    ActiveTarget = target ? engine::Handle<engine::Object>(&target->gameObject()) : engine::Handle<engine::Object>();
}

// A slot added to the class must be emptied here too, or it carries over into the next run.
void Gaming::Reset() {
    gameManager = {};
    // Gives up only the registry's share; the palette lives on while another shared_ptr holds it.
    colorPalette.reset();
    touchSelector = {};
    levelDesigner = {};
    playerController = {};
    ActiveTarget = {};
    buttonSounds = {};
    orbitSounds = {};
    hitSoundEffect = {};
    gameStartSoundEffect = {};
    gameContinueSoundEffect = {};
    onLoseSoundEffect = {};
    onWinSoundEffect = {};
    fairyShowSoundEffect = {};
    fairyMoveSoundEffect = {};
    fadeView = {};
    deathEffect = {};
    targetZone = {};
    ScoreView = {};
    Dots = {};
    Scenerio = {};
    AfterGameView = {};
    // Whoever still wants the event after a Reset has to subscribe again.
    StyleSetted.Clear();
    IsDollyActive = false;
    simulateDirection = {};
    LevelStartListener.Clear();
}

}  // namespace ProjectNembra
