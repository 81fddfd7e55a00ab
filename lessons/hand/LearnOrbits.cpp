/*
 * Leads the player through the first moves with a hand picture. The level start puts the hand on
 * FirstClickOrbit, and Update keeps it there until that satellite is selected; from then on the
 * hint arrow's events move it, until a helper satellite is selected. Apart from that, a danger
 * event freezes the player and puts the hand on the endangered satellite until it is released or
 * lost. The handlers share the flags firstOrbitFollow, levelStarted and CanListenArrowStatus,
 * which decide whose events count.
 */
#include "lessons/hand/LearnOrbits.h"

#include "core/registry/Gaming.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/touch/Selectable.h"
#include "engine/tween/TransformTweens.h"
#include "play/hint/SimulateDirection.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/warnings/ObstacleDetection.h"

namespace ProjectNembra {

namespace {

engine::Selectable* SelectableOf(const engine::Handle<Orbitor>& orbit) {
    Orbitor* o = orbit.Get();
    return o ? o->gameObject().GetComponent<engine::Selectable>() : nullptr;
}

}  // namespace

void LearnOrbits::Awake() {
    ShowHand(false);
    // The selectables and the level listener can outlive this component, so each handler tests the
    // watch before it touches this.
    const engine::LifeWatch watch = Watch();
    if (engine::Selectable* s = SelectableOf(FirstClickOrbit))
        firstSelected_ = s->OnSelectEvent().Add([this, watch](const engine::Finger& f) {
            if (!watch.expired()) FirstOrbitSelected(f);
        });
    if (engine::Selectable* s = SelectableOf(HelperOrbit1))
        helper1Selected_ = s->OnSelectEvent().Add([this, watch](const engine::Finger& f) {
            if (!watch.expired()) HelpersSelected(f);
        });
    if (Has3Orbits)
        if (engine::Selectable* s = SelectableOf(HelperOrbit2))
            helper2Selected_ = s->OnSelectEvent().Add([this, watch](const engine::Finger& f) {
                if (!watch.expired()) HelpersSelected(f);
            });
    levelStart_ = Gaming::LevelStartListener.Add([this, watch] {
        if (!watch.expired()) OnLevelStart();
    });
}

void LearnOrbits::Start() {
    ObstacleDetection::Danger::IsActive = true;
    const engine::LifeWatch watch = Watch();
    danger_ = ObstacleDetection::Danger::Event.Add([this, watch] {
        if (!watch.expired()) OnDangerDetection();
    });
    if (SimulateDirection* hint = Gaming::simulateDirection.Get())
        arrow_ = hint->Listener.Add([this, watch](bool visible, engine::Vec3 position) {
            if (!watch.expired()) OnArrowStatusChanged(visible, position);
        });
    // Forces the order of the first moves: the level start unlocks FirstClickOrbit, and selecting
    // that unlocks the helpers. The level start must come after this, or the first satellite would
    // stay locked.
    if (ForLevel1) {
        SetSelectable(FirstClickOrbit, false);
        SetSelectable(HelperOrbit1, false);
        SetSelectable(HelperOrbit2, false);
    }
}

void LearnOrbits::Update() {
    // A satellite lost while the play waits for its release can never be let go: go on.
    if (waitingForRelease_ && !Alive(pausedOn_)) OnDeselect();
    if (!firstOrbitFollow || !levelStarted) return;
    if (Orbitor* o = FirstClickOrbit.Get()) PlaceHand(o->transform().Position());
}

void LearnOrbits::OnDestroy() {
    // These two listeners sit on objects outside this component, and the hand's tween would
    // otherwise run on without its owner.
    arrow_.Disconnect();
    danger_.Disconnect();
    pos0.Kill();
}

void LearnOrbits::OnLevelStart() {
    // One-shot: a later level start must not bring the hand back to the first satellite.
    levelStart_.Disconnect();
    ShowHand(true);
    if (Orbitor* o = FirstClickOrbit.Get()) PlaceHand(o->transform().Position());
    firstOrbitFollow = true;
    if (ForLevel1) SetSelectable(FirstClickOrbit, true);
    levelStarted = true;
}

void LearnOrbits::FirstOrbitSelected(const engine::Finger&) {
    // A press before the level start is ignored without disconnecting, so the first press after it
    // still counts.
    if (!levelStarted) return;
    firstSelected_.Disconnect();
    ShowHand(false);
    CanListenArrowStatus = true;
    firstOrbitFollow = false;
    if (ForLevel1) {
        SetSelectable(HelperOrbit1, true);
        SetSelectable(HelperOrbit2, true);
    }
}

void LearnOrbits::HelpersSelected(const engine::Finger&) {
    // A helper pressed too early changes nothing and stays connected. Once the first satellite has
    // been selected, either helper ends the arrow guidance, so both are disconnected together.
    if (firstOrbitFollow || !levelStarted) return;
    helper1Selected_.Disconnect();
    if (Has3Orbits) helper2Selected_.Disconnect();
    ShowHand(false);
    CanListenArrowStatus = false;
}

void LearnOrbits::OnArrowStatusChanged(bool IsArrowVisible, engine::Vec3 Position) {
    if (!CanListenArrowStatus) return;
    ShowHand(IsArrowVisible);
    engine::Object* hand = HandObject.Get();
    if (!hand) return;
    // A move still under way is redirected instead of getting a second tween that would pull the
    // same hand elsewhere. When the arrow has just been hidden, ShowHand has killed the move, so a
    // new one is started.
    if (pos0.IsPlaying()) {
        pos0.ChangeEndValue(Position, true).Restart();
    } else {
        pos0 = engine::tweens::Move(hand->transform(), Position, kMoveSeconds).SetUpdate(true);
    }
}

void LearnOrbits::OnDangerDetection() {
    if (PlayerController* p = Gaming::playerController.Get()) {
        if (auto* body = p->gameObject().GetComponent<engine::Rigidbody2D>()) {
            body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
            body->SetVelocity({0, 0});
        }
        p->PauseAll();
    }
    Orbitor* endangered = ObstacleDetection::Danger::RisedOrbit.Get();
    // With no living satellite no release could ever come, so the play just frozen is resumed at
    // once.
    if (!Alive(endangered)) {
        Resume();
        return;
    }
    pausedOn_ = endangered;
    waitingForRelease_ = true;
    ShowHand(true);
    PlaceHand(endangered->transform().Position());
    if (auto* s = endangered->gameObject().GetComponent<engine::Selectable>()) {
        const engine::LifeWatch watch = Watch();
        deselects_.emplace_back(s->OnDeselectEvent().Add([this, watch] {
            if (!watch.expired()) OnDeselect();
        }));
    }
}

void LearnOrbits::OnDeselect() {
    // Cleared together with pausedOn_: an empty handle does not count as alive, so with the flag
    // still set Update would call this again at every frame.
    waitingForRelease_ = false;
    pausedOn_ = nullptr;
    ShowHand(false);
    Resume();
}

void LearnOrbits::Resume() {
    if (PlayerController* p = Gaming::playerController.Get()) {
        if (auto* body = p->gameObject().GetComponent<engine::Rigidbody2D>())
            body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        p->ResumeAll();
    }
    ObstacleDetection::Danger::IsActive = true;
}

bool LearnOrbits::Alive(const engine::Handle<Orbitor>& orbit) {
    const Orbitor* o = orbit.Get();
    // A component or its object that is only marked for destruction still has a valid handle, so
    // both marks are checked as well.
    return o && !o->IsPendingDestroy() && !o->gameObject().IsPendingDestroy();
}

bool LearnOrbits::HandShown() const {
    engine::Object* hand = HandObject.Get();
    return hand && hand->ActiveSelf();
}

void LearnOrbits::ShowHand(bool on) {
    // The hand's move is bound to the hand: hiding it ends the move.
    if (!on) pos0.Kill();
    if (engine::Object* hand = HandObject.Get()) hand->SetActive(on);
}

void LearnOrbits::PlaceHand(engine::Vec3 position) {
    if (engine::Object* hand = HandObject.Get()) hand->transform().SetPosition(position);
}

void LearnOrbits::SetSelectable(const engine::Handle<Orbitor>& orbit, bool on) {
    if (engine::Selectable* s = SelectableOf(orbit)) s->SetIsSelectable(on);
}

}  // namespace ProjectNembra
