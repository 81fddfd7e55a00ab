/*
 * Runs the fairy as a chain of delayed steps around one paused route tween. OnStart calls GoTo,
 * which either speaks the next group or just waits; both ways end in Move, which sets activeIndex
 * and resumes the tween. The tween's waypoint report pauses it again at the marked waypoint, and
 * there the fairy waits until OnPlayerReached starts the next GoTo. activeIndex and pathLenght
 * decide which reports and entries count, so Awake must have built the route before the first
 * move.
 */
#include "play/fairy/FairyController.h"

#include <string>
#include <utility>

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/camera/TargetGroup.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/PathAnimator.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/ScorePoint.h"
#include "play/player/PlayerController.h"
#include "play/sound/EventBasedSoundEffect.h"

namespace ProjectNembra {

using engine::Object;
using engine::TargetGroup;
using engine::Tween;
using engine::TweenRef;
using engine::Vec2;
using engine::Vec3;

namespace {

// The first member of the camera group widens or narrows its room by this much while the
// fairy is framed with it.
constexpr float kCameraRadiusStep = 1.0f;
constexpr float kCameraBlendSeconds = 1.0f;
constexpr float kFairyRadius = 4.0f;

// The setting is read at each play, so a change takes effect with the next sound; an empty slot
// stays silent.
void PlayIfOn(const engine::Handle<EventBasedSoundEffect>& slot) {
    if (!ZelkoraAddOns::Database::HasSoundEffect()) return;
    if (EventBasedSoundEffect* sound = slot.Get()) sound->Play();
}

Vec2 PositionOf(const FairyWaypoint& w) { return w.transform().Position().xy(); }

}  // namespace

// ---- wake: measuring and the route tween ----

void FairyController::Awake() {
    waypoints.clear();
    for (FairyWaypoint* w : Object::FindObjectsOfType<FairyWaypoint>()) waypoints.emplace_back(w);
    if (!cameraTargetGroup) cameraTargetGroup = Object::FindObjectOfType<TargetGroup>();
    if (!playerController) playerController = Object::FindObjectOfType<PlayerController>();
    Measure();
    if (!path) path = gameObject().GetComponent<engine::PathAnimator>();
    if (!idomText) idomText = gameObject().GetComponentInChildren<engine::UIText>(true);
    BuildRoute();
}

// Fills _Sum and its total, for example {0: 10, 1: 15} and 25. It adds to sumOfDic without
// resetting it, so it must run only once per fairy.
void FairyController::Measure() {
    if (ActiveLevel::Has() && ActiveLevel::link.playerBornPosition) {
        engine::Transform* born = ActiveLevel::link.playerBornPosition();
        FairyWaypoint* first = Waypoint(1);
        if (born && first) {
            cur = ScorePoint::Between(born->Position().xy(), PositionOf(*first));
            _Sum[0] = cur;
            sumOfDic += cur;
        }
    }
    const int count = static_cast<int>(waypoints.size());
    // Numbers must run from 1 without gaps. With waypoints 1, 2 and 4 the count is 3: waypoint 2
    // gets no successor, 3 is logged as absent and 4 is not visited.
    for (int i = 1; i <= count; ++i) {
        FairyWaypoint* a = Waypoint(i);
        FairyWaypoint* b = Waypoint(i + 1);
        if (!a) {
            engine::Log::Error("Fairy route: no waypoint numbered ", i, " (waypoints are numbered 1..N).");
            continue;
        }
        // The highest number ends the route: it has no next waypoint and adds no length.
        if (!b) {
            a->SetNextWaypoint(nullptr);
            continue;
        }
        f1 = a;
        f2 = b;
        a->SetNextWaypoint(&b->transform());
        cur = ScorePoint::Between(PositionOf(*a), PositionOf(*b));
        _Sum[i] = cur;
        sumOfDic += cur;
    }
}

void FairyController::BuildRoute() {
    engine::PathAnimator* route = path.Get();
    if (!route) {
        engine::Log::Error("Fairy '", gameObject().Name(), "' has no route: it stays where it is.");
        return;
    }
    std::vector<Vec3> points = route->Wps();
    // Must be read before the points are moved into the tween below. Move, IsReachable and
    // OnWaypointChange all use it as the last waypoint's number.
    pathLenght = static_cast<int>(points.size());
    if (!points.empty()) {
        // Top-down: the fairy flies in its own plane.
        const float z = route->IsLocal() ? transform().LocalPosition().z : transform().Position().z;
        for (Vec3& p : points) p.z = z;
        engine::PathOptions options;
        options.space = route->IsLocal() ? engine::PathSpace::Local : engine::PathSpace::World;
        options.resolution = kRouteResolution;
        pathTween = engine::PathTween::Move(transform(), std::move(points), kRouteSeconds, options);
        pathTween.SetLink(Watch());
        engine::PathTween::OnWaypointChange(pathTween, [this](int i) { OnWaypointChange(i); });
        // Held until the first Move, so the fairy does not set off during the level's intro.
        pathTween.Pause();
    } else {
        engine::Log::Error("Fairy '", gameObject().Name(), "' has a route without points: it stays where it is.");
    }
    // The points now belong to the tween, so the edited route is no longer needed. It is removed
    // even when it had no points.
    Object::Destroy(route);
}

// ---- the level attempt's side ----

void FairyController::LevelPath(Vec2 a, Vec2 b) const {
    if (ActiveLevel::Has() && ActiveLevel::link.Path) ActiveLevel::link.Path(a, b);
}

void FairyController::OnStart() {
    FairyWaypoint* next = Waypoint(activeIndex + 1);
    engine::Transform* born =
        ActiveLevel::Has() && ActiveLevel::link.playerBornPosition ? ActiveLevel::link.playerBornPosition() : nullptr;
    if (next && born) LevelPath(born->Position().xy(), PositionOf(*next));
    // Handed over even when no first segment could be opened above.
    if (ActiveLevel::Has() && ActiveLevel::link.SetPathTable) ActiveLevel::link.SetPathTable(_Sum, sumOfDic);
    OnStartCalled = true;
    GoTo(activeIndex + 1);
}

// ---- moves ----

TweenRef FairyController::After(float delay, std::function<void()> fn) {
    return Tween::DelayedCall(delay, std::move(fn)).SetLink(Watch());
}

void FairyController::PlayShowSound() const { PlayIfOn(Gaming::fairyShowSoundEffect); }

void FairyController::GoTo(int index) {
    // Hooked on the first move only, so later moves do not register it again. Move plays the tween
    // only after a delay, so the hook is in place by then.
    if (index == 1 && ZelkoraAddOns::Database::HasSoundEffect() && Gaming::fairyMoveSoundEffect)
        pathTween.OnPlay([] { PlayIfOn(Gaming::fairyMoveSoundEffect); });
    // Each move uses up one speech group. Once they run out, the fairy plays its sound after half
    // a second and flies after three.
    if (idomIndex >= 0 && idomIndex < static_cast<int>(Idoms.size())) {
        Speak(Idoms[static_cast<size_t>(idomIndex)], index);
        return;
    }
    After(0.5f, [this] { PlayShowSound(); });
    After(3.0f, [this, index] { Move(index); });
}

void FairyController::Speak(const Idom& group, int index) {
    if (group.StopPulling)
        if (PlayerController* player = playerController.Get()) player->DeselectAll();

    if (TargetGroup* g = cameraTargetGroup.Get()) {
        Object* me = &gameObject();
        // Joins at weight 0 and is blended up to 1 below, so the camera eases toward the fairy
        // instead of jumping.
        if (!g->Contains(me)) g->AddMember(me, 0.0f, kFairyRadius);
        engine::Handle<TargetGroup> group(g);
        // Member 0 gives up one unit of radius while the fairy is framed, say 6 to 5; LeaveCamera
        // adds it back.
        const float r = g->Radius(0);
        Tween::Float(r, r - kCameraRadiusStep, kCameraBlendSeconds, [group](float v) {
            if (TargetGroup* t = group.Get()) t->SetRadius(0, v);
        });
        Tween::Float(0.0f, 1.0f, kCameraBlendSeconds, [group, me](float w) {
            if (TargetGroup* t = group.Get()) t->SetWeight(t->FindMember(me), w);
        });
    }

    // The lines are copied: the sequence outlives no fairy, but the list may change.
    _sequence = Tween::Sequence();
    bool first = true;
    for (const Scenerio& line : group.list) {
        // Each delay is counted from the previous line's callback, not from the end of its fade.
        _sequence.AppendInterval(line.delay);
        _sequence.AppendCallback([this, line, first] { ShowLine(line, first); });
        first = false;
    }
    // Advanced as soon as the group is queued, so the next GoTo takes the following one.
    idomIndex += 1;
    _sequence.OnComplete([this, index] { EndSpeech(index); });
    _sequence.SetLink(Watch());
}

void FairyController::ShowLine(const Scenerio& line, bool first) {
    if (engine::UIText* text = idomText.Get()) {
        // Made transparent before the text changes, so the new line fades in instead of flashing
        // at the old alpha.
        text->SetAlpha(0.0f);
        text->SetText(line.text);
        engine::tweens::Fade(*text, 1.0f, line.textFadeDelay);
    }
    if (first) After(0.5f, [this] { PlayShowSound(); });
}

void FairyController::EndSpeech(int index) {
    // Counted from the end of the speech: the text fades from 2 s to 3.5 s, the camera starts to
    // let go at 3.75 s and the fairy flies at 4 s.
    After(2.0f, [this, index] {
        if (engine::UIText* text = idomText.Get()) engine::tweens::Fade(*text, 0.0f, 1.5f);
        After(1.75f, [this] { LeaveCamera(); });
        After(2.0f, [this, index] { Move(index); });
    });
}

void FairyController::LeaveCamera() {
    TargetGroup* g = cameraTargetGroup.Get();
    Object* me = &gameObject();
    // A fairy outside the group leaves here, so the radius is not widened without having been
    // narrowed first.
    if (!g || !g->Contains(me)) return;
    engine::Handle<TargetGroup> group(g);
    engine::Handle<FairyController> self(this);
    const float r = g->Radius(0);
    Tween::Float(r, r + kCameraRadiusStep, kCameraBlendSeconds, [group](float v) {
        if (TargetGroup* t = group.Get()) t->SetRadius(0, v);
    });
    // Not tied to the fairy: the group lets go of it even when the fairy is gone meanwhile.
    Tween::Float(1.0f, 0.0f, kCameraBlendSeconds, [group, me](float w) {
        if (TargetGroup* t = group.Get()) t->SetWeight(t->FindMember(me), w);
    }).OnComplete([group, self, me] {
        FairyController* fairy = self.Get();
        if (!fairy) return;
        if (TargetGroup* t = group.Get()) t->RemoveMember(me);
        if (fairy->OnStartCalled) {
            // Cleared before the listener is called, so one OnStart raises it at most once.
            fairy->OnStartCalled = false;
            Gaming::LevelStartListener();
        }
    });
}

void FairyController::Move(int index) {
    if (engine::UIText* text = idomText.Get()) text->SetText("");
    // Reached after the last waypoint: with 5 route points, index 6 stops here. activeIndex stays
    // at 5 and the tween is not resumed.
    if (index > pathLenght) {
        engine::Log::Error("SetAsTargetZone ERROR.");
        return;
    }
    // Marked before the tween plays, so the first waypoint report already sees it.
    const bool first = activeIndex < 1;
    activeIndex = index;
    // Resumes from the waypoint where OnWaypointChange last paused it.
    pathTween.Play();
    if (FairyWaypoint* w = Waypoint(index)) w->SetAsTargetZone();
    // Lets CheckEnd remove the fairy once the tween reports the last waypoint.
    if (index == pathLenght) canKill = true;
    // From the first move on the waypoints count. A centre that got to one earlier and is
    // still inside it has reached it now: it will not enter it again.
    if (first)
        for (int i = 1; i <= pathLenght; ++i)
            if (FairyWaypoint* w = Waypoint(i)) w->EnterIfCentreInside();
}

void FairyController::OnWaypointChange(int i) {
    // Pauses at each marked waypoint except the last, where CheckEnd takes over. A report for some
    // other index is ignored while activeIndex is at most 1; later it ends the route.
    if (i == activeIndex && i != pathLenght) {
        pathTween.Pause();
    } else if (i == activeIndex) {
        CheckEnd();
    } else if (activeIndex > 1) {
        pathTween.Kill();
        engine::Log::Error("path tween killed.");
    }
}

void FairyController::CheckEnd() {
    // Checks again every half second until canKill is set, then kills the tween before destroying
    // the object it moves.
    canKillTween = After(0.5f, [this] {
        if (!canKill) {
            CheckEnd();
            return;
        }
        pathTween.Kill();
        Object::Destroy(&gameObject());
    });
}

// ---- the player ----

FairyWaypoint* FairyController::Waypoint(int index) const {
    // Searches by number, not by list position. Waypoints that are gone are skipped, and if two
    // share a number the first in the list wins.
    for (const auto& h : waypoints)
        if (FairyWaypoint* w = h.Get(); w && w->Index == index) return w;
    return nullptr;
}

bool FairyController::IsReachable(int index) const {
    return activeIndex >= 1 && index >= 1 && index <= pathLenght && Waypoint(index) != nullptr;
}

void FairyController::OnPlayerReached(int playerIndex) {
    if (!IsReachable(playerIndex)) return;
    // The player is behind the fairy: with 4 marked, entering 2 makes 3 the target. The fairy
    // stays put and no scoring segment opens.
    if (playerIndex < activeIndex) {
        if (FairyWaypoint* next = Waypoint(playerIndex + 1)) next->SetAsTargetZone();
        return;
    }
    // With waypoint 2 marked and reached, this opens the segment from 2 to 3 and then heads for 3.
    // activeIndex is still 2 here, because Move changes it only after the delay or speech.
    FairyWaypoint* from = Waypoint(activeIndex);
    FairyWaypoint* to = Waypoint(activeIndex + 1);
    // At the last waypoint there is no segment to open; the move still runs, so the lines
    // left are spoken (the move itself then finds no route point to fly to).
    if (from && to) LevelPath(PositionOf(*from), PositionOf(*to));
    GoTo(playerIndex + 1);
}

void FairyController::ResetWayPoints() {
    // Resets only the waypoints' flags and the target; activeIndex and the route tween keep their
    // state.
    for (const auto& h : waypoints)
        if (FairyWaypoint* w = h.Get()) w->isReached = false;
    if (FairyWaypoint* first = Waypoint(1)) first->SetAsTargetZone();
}

}  // namespace ProjectNembra
