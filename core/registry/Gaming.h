#pragma once
// The registry through which the components of the loaded scenes find each other, and the
// two global events. Components fill their slot when they wake; some clear it when they go
// away, the others leave it to the next scene's component. Slots are weak handles: a slot
// whose component has been destroyed tests absent (IsDestroyed() tells it apart from a slot
// that was cleared). Callers test a slot before they use it and do nothing when it is empty.
//
// Main thread only; nothing is locked.
#include <memory>

#include "core/registry/EventName.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class Transform;
class TouchSelector;
}  // namespace engine

namespace ProjectNembra {

class GameManager;
class ColorPalette;
class LevelDesigner;
class PlayerController;
class ButtonAudio;
class OrbitAudio;
class EventBasedSoundEffect;
class DeathEffect;
class TargetZoneDetection;
class ScoreSlider;
class OrbitDots;
class LevelScenerio;
class AfterGameUI;
class SimulateDirection;

class Gaming {
public:
    // Set by GameManager when it wakes; never cleared.
    static engine::Handle<GameManager> gameManager;
    // The active palette. Palettes are data assets shared read-only by everything that paints
    // (they are not scene components and have no lifetime of their own), so the registry
    // shares ownership: the palette stays valid for every reader until it is replaced.
    static std::shared_ptr<const ColorPalette> colorPalette;
    // The level's touch selector; set by LevelController when it wakes.
    static engine::Handle<engine::TouchSelector> touchSelector;
    static engine::Handle<LevelDesigner> levelDesigner;
    // Set when the player wakes or is enabled; cleared when it is disabled or destroyed.
    static engine::Handle<PlayerController> playerController;
    // The object the player heads for now (its transform is the target; see
    // ActiveTargetTransform). An object, because transforms have no lifetime of their own.
    static engine::Handle<engine::Object> ActiveTarget;
    static engine::Handle<ButtonAudio> buttonSounds;
    static engine::Handle<OrbitAudio> orbitSounds;
    // The sound slots, written only through SetUpGlobal.
    static engine::Handle<EventBasedSoundEffect> hitSoundEffect;
    static engine::Handle<EventBasedSoundEffect> gameStartSoundEffect;
    static engine::Handle<EventBasedSoundEffect> gameContinueSoundEffect;
    static engine::Handle<EventBasedSoundEffect> onLoseSoundEffect;
    static engine::Handle<EventBasedSoundEffect> onWinSoundEffect;
    static engine::Handle<EventBasedSoundEffect> fairyShowSoundEffect;
    static engine::Handle<EventBasedSoundEffect> fairyMoveSoundEffect;
    // The full-screen fade object of the main scene; its sprite is the fade.
    static engine::Handle<engine::Object> fadeView;
    static engine::Handle<DeathEffect> deathEffect;
    static engine::Handle<TargetZoneDetection> targetZone;
    static engine::Handle<ScoreSlider> ScoreView;
    static engine::Handle<OrbitDots> Dots;
    // The level banner.
    static engine::Handle<LevelScenerio> Scenerio;
    static engine::Handle<AfterGameUI> AfterGameView;
    // Raised after the level has been painted with the active palette and style.
    static engine::Event<> StyleSetted;
    // True while the level intro's camera fly-through runs.
    static bool IsDollyActive;
    // The hint arrow.
    static engine::Handle<SimulateDirection> simulateDirection;
    // Raised when a level, or the interactive part of a lesson, starts.
    static engine::Event<> LevelStartListener;

    // Puts x (or nothing) in the sound slot of that event. A value that names no event
    // changes nothing. Sound components pass themselves when they wake or are enabled and
    // nullptr when they are disabled or destroyed; the slot is emptied even when another
    // component of the same event registered since.
    static void SetUpGlobal(engine::Handle<EventBasedSoundEffect> x, EventName global);

    // The transform of ActiveTarget, or nullptr when there is none.
    static engine::Transform* ActiveTargetTransform();
    // ActiveTarget from a transform (nullptr clears it).
    static void SetActiveTarget(engine::Transform* target);

    // Empties every slot, drops every listener of both events and clears IsDollyActive.
    // Between tests, and between runs in one process.
    static void Reset();
};

}  // namespace ProjectNembra
