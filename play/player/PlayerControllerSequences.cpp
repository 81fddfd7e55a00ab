// The player's staged sequences: fade-ins, starts, stops, kills and revives of its parts.
// Every loop skips entries whose component is gone; the delayed steps look their parts up
// again when they run.
#include "core/registry/CenterLook.h"
#include "core/registry/OrbitLook.h"
#include "core/registry/TargetZoneLook.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

// A delay of zero or less runs fn at once, before At returns; a longer one becomes a delayed call.
// The link to Watch() binds the pending call to this component, which matters because many steps
// capture a bare this.
void PlayerController::At(float delay, std::function<void()> fn) {
    if (delay <= 0) {
        fn();
        return;
    }
    engine::Tween::DelayedCall(delay, std::move(fn)).SetLink(Watch());
}

// Searches orbitorList by isMine, while OwnLook searches orbitStyles by IsMine. The lists are
// independent, so one lookup may succeed while the other returns null.
Orbitor* PlayerController::OwnOrbitor() const {
    for (auto& h : orbitorList)
        if (Orbitor* o = h.Get(); o && o->isMine) return o;
    return nullptr;
}

OrbitLook* PlayerController::OwnLook() const {
    for (auto& h : orbitStyles)
        if (OrbitLook* l = h.Get(); l && l->IsMine) return l;
    return nullptr;
}

// Returns handles, not raw pointers, so that a delayed step can keep one and notice later that its
// look is gone.
std::vector<engine::Handle<OrbitLook>> PlayerController::OtherLooks() const {
    std::vector<engine::Handle<OrbitLook>> others;
    for (auto& h : orbitStyles)
        if (OrbitLook* l = h.Get(); l && !l->IsMine) others.push_back(h);
    return others;
}

Orbitor* PlayerController::SatelliteOf(OrbitLook* look) {
    return look ? look->gameObject().GetComponentInChildren<Orbitor>() : nullptr;
}

void PlayerController::FadeInAllAndStart() {
    delayTime = 0;
    if (CenterLook* c = centerStyle.Get()) c->FadeIn(true);
    // OrbitStep and LineStep go on adding to this member, so it carries the stagger from one step
    // to the next.
    delayTime = 1;
    At(delayTime, [this] { OrbitStep(); });
    if (TargetZoneLook* z = targetZoneStyle.Get()) z->FadeIn();
}

// Delays count from the moment this step runs, and delayTime is already 1 on entry. With the own
// look and two others, the others fade in 1.2 and 1.4 seconds from here, and delayTime ends at
// 1.6.
void PlayerController::OrbitStep() {
    if (OrbitLook* own = OwnLook()) own->FadeInOrbit(false);
    delayTime += 0.2f;
    for (auto& h : OtherLooks()) {
        At(delayTime, [h] {
            if (OrbitLook* l = h.Get()) l->FadeInOrbit(false);
        });
        delayTime += 0.2f;
    }
    // The size includes entries whose look is gone. Three entries give 0.6 seconds, so LineStep
    // runs before the other orbits appear; its lines still come after them because they wait for
    // the accumulated delayTime.
    At(static_cast<float>(orbitStyles.size()) * 0.2f, [this] { LineStep(); });
}

void PlayerController::LineStep() {
    for (auto& h : orbitStyles) {
        if (!h.Get()) continue;
        At(delayTime, [h] {
            if (OrbitLook* l = h.Get()) l->FadeInLine();
        });
        delayTime += 0.1f;
    }
    At(delayTime + 1, [this] {
        for (auto& h : orbitorList)
            if (Orbitor* o = h.Get()) o->StartOrbiting();
    });
}

void PlayerController::ReloadColors() {
    ShowCenter();
    ShowTargetZone();
    for (auto& h : orbitStyles) {
        if (OrbitLook* l = h.Get()) {
            l->FadeInOrbit(false);
            l->FadeInLine();
        }
    }
}

void PlayerController::ShowCenter() {
    if (CenterLook* c = centerStyle.Get()) c->FadeIn(false);
}

void PlayerController::ShowTargetZone() {
    if (TargetZoneLook* z = targetZoneStyle.Get()) z->FadeIn();
}

void PlayerController::ShowMe(bool wait) {
    if (OrbitLook* own = OwnLook()) own->FadeInOrbit(wait);
}

// Takes the first look that is not ours and leaves further ones alone.
void PlayerController::ShowOthers(bool wait) {
    auto others = OtherLooks();
    if (!others.empty()) others.front()->FadeInOrbit(wait);
}

void PlayerController::ShowMyLineAndOrbit() {
    OrbitLook* own = OwnLook();
    if (!own) return;
    own->FadeInLine();
    At(0.5f, [this] {
        if (Orbitor* o = OwnOrbitor()) o->StartOrbiting();
    });
}

// The first look starts at once, since its t is 0 and At then calls directly; the next ones follow
// 0.75 seconds apart. For the second look the orbit comes at 0.75 and the line at 3.75 with wait,
// or 1.75 without.
void PlayerController::ShowOtherOrbits(bool wait) {
    const float lineDelay = wait ? 3.0f : 1.0f;
    int k = 0;
    for (auto& h : OtherLooks()) {
        const float t = 0.75f * static_cast<float>(k++);
        // The handle is captured by value, because the vector from OtherLooks is gone once the
        // loop ends.
        At(t, [h, wait] {
            if (OrbitLook* l = h.Get()) l->FadeInOrbit(wait);
        });
        At(t + lineDelay, [h] {
            if (OrbitLook* l = h.Get()) l->FadeInLine();
        });
    }
}

void PlayerController::ShowOtherOrbitsFast() {
    for (auto& h : OtherLooks()) {
        h->FadeInOrbit(false);
        h->FadeInLine();
    }
}

// Looks overlap: the second one's orbit fades in at 0.75, before the first one's satellite starts
// at 1.0.
void PlayerController::ShowOtherOrbitsAndOrbiting() {
    int k = 0;
    for (auto& h : OtherLooks()) {
        const float t = 0.75f * static_cast<float>(k++);
        At(t, [h] {
            if (OrbitLook* l = h.Get()) l->FadeInOrbit(false);
        });
        At(t + 0.5f, [h] {
            if (OrbitLook* l = h.Get()) l->FadeInLine();
        });
        At(t + 1.0f, [h] {
            if (Orbitor* o = SatelliteOf(h.Get())) o->StartOrbiting();
        });
    }
}

void PlayerController::ShowOrbitsAndOrbiting(bool anim) {
    ShowCenter();
    ShowTargetZone();
    // The own orbit fades in at 0.5 and the others from 1.0 on; the first of their lines follows 3
    // seconds later, at 4.0.
    if (anim) {
        At(0.5f, [this] { ShowMe(true); });
        At(1.0f, [this] { ShowOtherOrbits(true); });
        return;
    }
    for (auto& h : orbitStyles) {
        OrbitLook* l = h.Get();
        if (!l) continue;
        l->FadeInOrbit(false);
        l->FadeInLine();
        if (Orbitor* o = SatelliteOf(l)) o->StartOrbiting();
    }
}

void PlayerController::ShowMeAndCenter() {
    // Without an own look nothing happens, not even the centre's fade-in.
    if (!OwnLook()) return;
    if (CenterLook* c = centerStyle.Get()) c->FadeIn(false);
    At(1.0f, [this] {
        if (OrbitLook* own = OwnLook()) own->FadeInOrbit(false);
    });
    At(1.5f, [this] {
        if (OrbitLook* own = OwnLook()) own->FadeInLine();
    });
    At(2.0f, [this] {
        if (Orbitor* o = OwnOrbitor()) o->StartOrbiting();
    });
}

void PlayerController::StartMeOrbiting() {
    for (auto& h : orbitStyles)
        if (OrbitLook* l = h.Get(); l && l->IsMine)
            if (Orbitor* o = SatelliteOf(l)) o->StartOrbiting();
}

void PlayerController::StartOthersOrbiting() {
    for (auto& h : OtherLooks())
        if (Orbitor* o = SatelliteOf(h.Get())) o->StartOrbiting();
}

void PlayerController::SetMeZero() {
    Orbitor* own = OwnOrbitor();
    if (!own) return;
    own->percentage = 0;
    if (own->walker) own->walker->m_normalizedT = 0;
}

void PlayerController::FreezeMyRotation(float percentage) {
    if (Orbitor* own = OwnOrbitor()) own->StopOrbiting(true, percentage);
}

// Stops the first living satellite that is not ours, then returns; further ones are not touched.
void PlayerController::FreezeOthersRotation(float percentage) {
    for (auto& h : orbitorList) {
        Orbitor* o = h.Get();
        if (!o || o->isMine) continue;
        o->StopOrbiting(true, percentage);
        return;
    }
}

void PlayerController::DeselectAll() {
    for (auto& h : orbitorList)
        if (Orbitor* o = h.Get())
            if (engine::Selectable* s = o->GetSelectable()) s->Deselect();
}

void PlayerController::StopOrbits() {
    for (auto& h : orbitorList)
        if (Orbitor* o = h.Get()) o->StopOrbiting(false, -5);
}

void PlayerController::KillOrbits(bool fastly) {
    for (auto& h : orbitorList)
        if (Orbitor* o = h.Get()) o->Die(fastly);
}

// Fast deselects now and does the stopping, the killing and the centre's end together 0.1 seconds
// later. Slow stops now, kills 0.1 seconds later and deselects nothing.
void PlayerController::StopAndKillOrbits(bool fast) {
    if (fast) {
        DeselectAll();
        At(0.1f, [this] {
            StopOrbits();
            KillOrbits(true);
            if (CenterLook* c = centerStyle.Get()) c->Die();
        });
        return;
    }
    StopOrbits();
    At(0.1f, [this] {
        KillOrbits(false);
        if (CenterLook* c = centerStyle.Get()) c->Die();
    });
}

// Resuming comes last, so that it acts on satellites that have already been revived.
void PlayerController::ReviveAll() {
    ReviveOrbits();
    ReviveCenter();
    ResumeOrbits();
}

void PlayerController::ReviveOrbits() {
    for (auto& h : orbitorList)
        if (Orbitor* o = h.Get()) o->Revive();
}

void PlayerController::ReviveCenter() {
    if (CenterLook* c = centerStyle.Get()) c->Revive();
}

void PlayerController::ResumeOrbits() {
    for (auto& h : orbitorList)
        if (Orbitor* o = h.Get()) o->ResumeOrbiting();
}

// Switches the components off instead of calling StopOrbiting. Steps already scheduled through At
// are not cancelled here.
void PlayerController::PauseAll() {
    for (auto& h : orbitorList) {
        Orbitor* o = h.Get();
        if (!o) continue;
        o->SetEnabled(false);
        if (o->walker) o->walker->SetEnabled(false);
    }
}

void PlayerController::ResumeAll() {
    for (auto& h : orbitorList) {
        Orbitor* o = h.Get();
        if (!o) continue;
        o->SetEnabled(true);
        if (o->walker) o->walker->SetEnabled(true);
    }
}

}  // namespace ProjectNembra
