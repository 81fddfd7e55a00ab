/*
 * Plays a scripted timeline over a camera target group, the captions and the player. Start builds
 * a sequence from the step delays; its callback enters OnStep, which queues SwitchCaptions and
 * CameraAction through After, and CameraAction picks the step's own method. Those methods share
 * the group's member list and address members by place, so each depends on what the step before
 * left there, and adding or removing a member in one step affects the places used in later ones.
 */
#include "lessons/intro/Scenerio_01.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Object.h"
#include "engine/touch/Selectable.h"
#include "engine/tween/Tween.h"
#include "engine/video/SpriteRenderer.h"
#include "lessons/frame/StepSequence.h"
#include "play/player/PlayerController.h"
#include "themes/looks/LookTweens.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using engine::Handle;
using engine::Object;
using engine::Tween;

namespace {

void SetOn(const Handle<Object>& o, bool on) {
    if (Object* x = o.Get()) x->SetActive(on);
}

void SetOn(const Handle<WorldText>& t, bool on) {
    if (WorldText* x = t.Get()) x->gameObject().SetActive(on);
}

Object* ObjectOf(const Handle<WorldText>& t) {
    WorldText* x = t.Get();
    return x ? &x->gameObject() : nullptr;
}

// A float tween that stops for good as soon as `owner` is switched off or gone: each update
// looks at the owner before it writes.
engine::TweenRef WhileOn(const Handle<Object>& owner, float from, float to, float seconds,
                         std::function<void(float)> write) {
    Object* o = owner.Get();
    if (!o) return {};
    // The callback needs the tween's own ref to kill it, but that ref exists only once Float has
    // returned, so both share this slot.
    auto self = std::make_shared<engine::TweenRef>();
    *self = Tween::Float(from, to, seconds, [owner, self, write = std::move(write)](float v) {
                Object* x = owner.Get();
                if (!x || !x->ActiveInHierarchy()) {
                    self->Kill();
                    return;
                }
                write(v);
            }).SetLink(o->Watch());
    return *self;
}

}  // namespace

// The template's body can stay in this file because the calls to it are here too.
template <class F>
void Scenerio_01::After(float seconds, F fn) {
    Tween::DelayedCall(seconds, [self = Handle<Scenerio_01>(this), fn = std::move(fn)]() mutable {
        if (Scenerio_01* s = self.Get()) fn(*s);
    });
}

void Scenerio_01::Start() { RunSecondScenerio(); }

void Scenerio_01::RunSecondScenerio() {
    std::vector<float> delays;
    delays.reserve(secondScenerios.size());
    for (const Scenerio2& step : secondScenerios) delays.push_back(step.delay);
    mySequence2 = StepSequence::Run(delays, [self = Handle<Scenerio_01>(this)](int k) {
        if (Scenerio_01* s = self.Get()) s->OnStep(k);
    });
}

void Scenerio_01::OnStep(int k) {
    if (k < 0 || k >= static_cast<int>(secondScenerios.size())) return;
    After(kActionDelay, [k](Scenerio_01& s) { s.SwitchCaptions(k); });
    const Scenerio2& step = secondScenerios[static_cast<size_t>(k)];
    const float fade = step.textFadeDelay;
    if (WorldText* caption = step.text.Get()) {
        caption->SetAlpha(0);
        // Waits count from the step's firing. Step 0 starts its fade at 4.7 s, 0.7 s after the
        // logo goes off; step 5 starts at 4 s, 1.5 s after the camera gets text4 (0.5 + 2 = 2.5
        // s); the others start 0.5 s after the captions switch.
        const float wait = k == 0 ? 4.7f : k == 5 ? 4.0f : 1.0f;
        LookTweens::Fade(caption, 1, fade).SetDelay(wait);
        if (k == 0) After(4.0f, [](Scenerio_01& s) { SetOn(s.Logo, false); });
    }
    if (k == 0)
        if (engine::AudioSource* music = backgroundSound.Get()) music->Play();
    After(kActionDelay, [k, fade](Scenerio_01& s) { s.CameraAction(k, fade); });
}

// Works on fixed captions, whatever caption the step itself names. Steps 0 and 5 change nothing
// here. text4 and text5 are only ever switched off, so they must already be on for their fades to
// be seen.
void Scenerio_01::SwitchCaptions(int k) {
    switch (k) {
        case 1:
            SetOn(text1, true);
            SetOn(text2, false);
            SetOn(text3, false);
            break;
        case 2:
            SetOn(text1, false);
            SetOn(text2, true);
            SetOn(text3, false);
            break;
        case 3:
            SetOn(text1, false);
            SetOn(text2, false);
            SetOn(text3, true);
            break;
        case 4:
            SetOn(text1, false);
            SetOn(text2, false);
            SetOn(text3, false);
            break;
        case 6: SetOn(text4, false); break;
        case 7: SetOn(text5, false); break;
        default: break;
    }
}

void Scenerio_01::CameraAction(int k, float textFadeDelay) {
    switch (k) {
        case 0: StepZero(); break;
        case 1: StepOne(); break;
        case 2: StepTwo(textFadeDelay); break;
        case 3: StepThree(textFadeDelay); break;
        case 4: StepFour(); break;
        case 5: StepFive(); break;
        case 6: StepSix(); break;
        case 7: StepSeven(); break;
        default: break;
    }
}

// ---- target group ----

void Scenerio_01::Add(const Handle<Object>& member, float weight, float radius) {
    if (engine::TargetGroup* g = targetGroup.Get())
        if (Object* o = member.Get()) g->AddMember(o, weight, radius);
}

void Scenerio_01::Add(const Handle<WorldText>& caption, float weight, float radius) {
    if (engine::TargetGroup* g = targetGroup.Get())
        if (Object* o = ObjectOf(caption)) g->AddMember(o, weight, radius);
}

void Scenerio_01::Remove(const Handle<Object>& member) {
    if (engine::TargetGroup* g = targetGroup.Get())
        if (Object* o = member.Get()) g->RemoveMember(o);
}

void Scenerio_01::Remove(const Handle<WorldText>& caption) {
    if (engine::TargetGroup* g = targetGroup.Get())
        if (Object* o = ObjectOf(caption)) g->RemoveMember(o);
}

// Meant for a member just added with weight 0, so that the view glides to it instead of jumping.
// The place is the member's position in the group.
void Scenerio_01::WeightIn(int place, float seconds) {
    if (engine::TargetGroup* g = targetGroup.Get()) g->TweenWeight(place, 0, 1, seconds);
}

// ---- the steps' camera actions (t = 0 half a second after the step fired) ----

void Scenerio_01::StepZero() {
    if (PlayerController* p = playerController.Get()) p->SetMeZero();
    SetOn(Logo, true);
    LookTweens::Fade(logoSprite.Get(), 0.75f, 1.0f);
}

// text1 holds place 0, so Orbit lands at place 1. The effect and the player's part show at 1.5 s,
// when its weight is full.
void Scenerio_01::StepOne() {
    Add(Orbit, 0, 4);
    WeightIn(1, 1.5f);
    After(1.5f, [](Scenerio_01& s) {
        SetOn(s.orbitEffect, true);
        if (PlayerController* p = s.playerController.Get()) p->ShowMe(true);
    });
}

// With both old members gone, text2 takes place 0 and Center place 1. For a wait of 2 s, Center
// joins at 2 s, is shown at 3 s and has full weight at 3.5 s. Step 3 follows the same pattern.
void Scenerio_01::StepTwo(float wait) {
    Remove(Orbit);
    Remove(text1);
    Add(text2, 1, 4);
    After(wait, [](Scenerio_01& s) {
        s.Add(s.Center, 0, 4);
        s.WeightIn(1, 1.5f);
        s.After(1.0f, [](Scenerio_01& t) {
            if (PlayerController* p = t.playerController.Get()) p->ShowCenter();
            SetOn(t.centerEffect, true);
        });
    });
}

void Scenerio_01::StepThree(float wait) {
    Remove(Center);
    Remove(text2);
    Add(text3, 1, 5);
    After(wait, [](Scenerio_01& s) {
        s.Add(s.Pivot, 0, 5);
        s.WeightIn(1, 1.5f);
        s.After(1.0f, [](Scenerio_01& t) {
            if (PlayerController* p = t.playerController.Get()) p->ShowMyLineAndOrbit();
        });
    });
}

void Scenerio_01::StepFour() {
    Remove(text3);
    Remove(Pivot);
    Add(MovementPivot, 1, 7.5f);
    After(0.5f, [](Scenerio_01& s) {
        if (PlayerController* p = s.playerController.Get()) p->SetMeZero();
        // As a tap would: the satellite's own select handlers run, so it pulls.
        if (engine::Selectable* sel = s.touchSelectable.Get()) sel->Select();
    });
    // The zone joins at place 1, behind MovementPivot, and has full weight at 2.5 + 1.5 = 4 s.
    // Only then does the move below start to take weight from place 0, so one of the two keeps
    // weight 1 throughout.
    After(2.5f, [](Scenerio_01& s) {
        s.Add(s.Targetzone, 0, 4);
        s.WeightIn(1, 1.5f);
        s.After(1.0f, [](Scenerio_01& t) {
            if (PlayerController* p = t.playerController.Get()) p->ShowTargetZone();
        });
    });
    // The view leaves the flight for the zone; both moves end when the own satellite is
    // switched off (it dies when the centre reaches the zone).
    After(4.0f, [](Scenerio_01& s) {
        const Handle<engine::TargetGroup> group = s.targetGroup;
        // These two tweens write to places 0 and 1 for up to 4 s. If they ran on into step 5's
        // changes, they would fade text4 and resize FriendOrbit instead.
        WhileOn(s.Orbit, 1, 0, 4.0f, [group](float w) {
            if (engine::TargetGroup* g = group.Get()) g->SetWeight(0, w);
        });
        WhileOn(s.Orbit, 4, 10, 4.0f, [group](float r) {
            if (engine::TargetGroup* g = group.Get()) g->SetRadius(1, r);
        });
    });
}

void Scenerio_01::StepFive() {
    // text4 becomes place 0 at 2 s, as the player is moved. FriendOrbit follows at place 1 at 5.5
    // s and has full weight at 7 s, when Friend appears.
    After(2.0f, [](Scenerio_01& s) {
        Tween::PlayBackwards(kFadeInSceneId);
        s.Remove(s.Targetzone);
        s.Remove(s.MovementPivot);
        if (PlayerController* p = s.playerController.Get()) p->transform().SetPosition({30, 16, 0});
        s.Add(s.text4, 1, 4);
    });
    After(5.5f, [](Scenerio_01& s) {
        s.Add(s.FriendOrbit, 0, 4);
        s.WeightIn(1, 1.5f);
        s.After(1.5f, [](Scenerio_01& t) {
            SetOn(t.Friend, true);
            if (PlayerController* p = t.playerController.Get()) {
                p->ReviveOrbits();
                p->ReviveCenter();
                p->StopOrbits();
                p->CollectOrbits();
                p->ShowOthers(true);
            }
            SetOn(t.orbitEffect, true);
            if (PlayerController* p = t.playerController.Get()) p->isFinished = false;
        });
    });
}

void Scenerio_01::StepSix() {
    // Step 5 took the zone out of the group, so moving it here does not pull the view.
    if (Object* zone = Targetzone.Get()) zone->transform().SetPosition({15, 30, 0});
    if (engine::CircleCollider2D* c = targetZoneCollider.Get()) c->SetRadius(1.8f);
    if (PlayerController* p = playerController.Get()) {
        p->ReloadColors();
        p->StartOthersOrbiting();
        p->StartMeOrbiting();
    }
    Add(text5, 0, 4);
    Add(Center, 0, 10);
    const Handle<engine::TargetGroup> group = targetGroup;
    // Places are now text4, FriendOrbit, text5, Center. At f = 0.25 the old pair has weight 0.75
    // and the new pair 0.25. The old pair is removed only at the end: removing it earlier would
    // shift the new pair to places 0 and 1 while the tween still writes to all four.
    Tween::Float(0, 1, 5.0f, [group](float f) {
        engine::TargetGroup* g = group.Get();
        if (!g) return;
        g->SetWeight(0, 1 - f);
        g->SetWeight(1, 1 - f);
        g->SetWeight(2, f);
        g->SetWeight(3, f);
    }).OnComplete([self = Handle<Scenerio_01>(this)] {
        if (Scenerio_01* s = self.Get()) {
            s->Remove(s->text4);
            s->Remove(s->FriendOrbit);
        }
    });
}

void Scenerio_01::StepSeven() {
    // Step 6 must have finished its removals by now: text5 is then place 0, Center place 1 and the
    // zone place 2. Center's radius narrows from the 10 it was added with to 5.
    Add(Targetzone, 0, 2.5f);
    if (engine::TargetGroup* g = targetGroup.Get()) g->TweenRadius(1, 10, 5, 2.5f);
    const Handle<engine::TargetGroup> group = targetGroup;
    Tween::Float(0, 1, 2.5f, [group](float f) {
        engine::TargetGroup* g = group.Get();
        if (!g) return;
        g->SetWeight(0, 1 - f);
        g->SetWeight(2, f);
    }).OnComplete([self = Handle<Scenerio_01>(this)] {
        if (Scenerio_01* s = self.Get()) s->Remove(s->text5);
    });
}

// Fits the group that step 7 leaves, Center and Targetzone: with both removed, FinalPivot alone
// frames the shot.
void Scenerio_01::FinalIt() {
    Tween::PlayBackwards(kFadeInSceneId);
    if (PlayerController* p = playerController.Get()) p->transform().SetPosition({0, -16.6f, 0});
    Remove(Targetzone);
    Remove(Center);
    SetOn(Final, true);
    Add(FinalPivot, 1, 13);
}

}  // namespace ProjectNembra
