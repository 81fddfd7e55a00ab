#pragma once
// The intro: a scripted showcase of the game in a scene of its own. A logo, then captions
// while the player's parts appear one by one (the orbit, the centre, the path line), the
// player flies into the target zone, a second satellite joins and the target zone moves
// in. The camera rig's target group carries the attention: each step adds, removes and
// re-weights its members, moving the view from caption to part and back.
//
// The timeline starts with the component and runs once: the steps of secondScenerios fire
// as a step sequence (StepSequence, shared with the lessons); each step switches the captions 0.5 s after it
// fires, fades its own caption in and runs its camera action 0.5 s after it fires. Steps
// past 7 only fade their caption. Nothing stops it but the end of the scene. Member
// places in the camera actions expect the group to hold text1 alone when the intro starts
// and each step's moves to have ended before the next step's begin; the step delays are
// set so in the content.
//
// Every delayed call is in real time and holds the component by handle: once the scene has
// ended a call does nothing. Fields left empty are skipped. It stores nothing and logs no
// analytics.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Sequence.h"
#include "lessons/intro/Scenerio2.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
class Object;
class Selectable;
class SpriteRenderer;
class TargetGroup;
}  // namespace engine

namespace ProjectNembra {

class PlayerController;
class WorldText;

class Scenerio_01 : public engine::Component {
public:
    // The tween id of the scene's scenery fade-in; played backwards to clear the stage.
    static constexpr const char* kFadeInSceneId = "FadeInScene";
    // Seconds after a step fires when its captions switch and its camera action starts.
    static constexpr float kActionDelay = 0.5f;

    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::TargetGroup> targetGroup;
    engine::Handle<engine::Object> Logo;
    engine::Handle<engine::Object> orbitEffect;
    engine::Handle<engine::Object> centerEffect;
    engine::Handle<engine::Object> Final;
    engine::Handle<engine::AudioSource> backgroundSound;
    engine::Handle<engine::SpriteRenderer> logoSprite;
    // A second orbit object that joins the player.
    engine::Handle<engine::Object> Friend;
    // Camera focus points and parts of the player.
    engine::Handle<engine::Object> Orbit;
    engine::Handle<engine::Object> FriendOrbit;
    engine::Handle<engine::Object> Center;
    engine::Handle<engine::Object> Pivot;
    engine::Handle<engine::Object> MovementPivot;
    engine::Handle<engine::Object> Targetzone;
    engine::Handle<engine::Object> FinalPivot;
    engine::Handle<engine::CircleCollider2D> targetZoneCollider;
    engine::Handle<WorldText> text1;
    engine::Handle<WorldText> text2;
    engine::Handle<WorldText> text3;
    engine::Handle<WorldText> text4;
    engine::Handle<WorldText> text5;
    // The satellite that step 4 selects.
    engine::Handle<engine::Selectable> touchSelectable;
    std::vector<Scenerio2> secondScenerios;

    void RunSecondScenerio();
    // The final shot. Nothing in the intro calls it; a scene may bind it.
    void FinalIt();

    // The running step sequence.
    const engine::SequenceRef& Sequence() const { return mySequence2; }

protected:
    void Start() override;

private:
    void OnStep(int k);
    void SwitchCaptions(int k);
    void CameraAction(int k, float textFadeDelay);
    // Runs fn(*this) `seconds` from now, unless the component is gone by then.
    template <class F>
    void After(float seconds, F fn);

    void StepZero();
    void StepOne();
    void StepTwo(float wait);
    void StepThree(float wait);
    void StepFour();
    void StepFive();
    void StepSix();
    void StepSeven();

    // Target-group operations; nothing without a group or a member.
    void Add(const engine::Handle<engine::Object>& member, float weight, float radius);
    void Add(const engine::Handle<WorldText>& caption, float weight, float radius);
    void Remove(const engine::Handle<engine::Object>& member);
    void Remove(const engine::Handle<WorldText>& caption);
    void WeightIn(int place, float seconds);

    engine::SequenceRef mySequence2;
};

}  // namespace ProjectNembra
