/*
 * Moves a satellite by passing its transform back and forth between a walker on a spline and
 * position tweens. Start builds the walker, standing still at percentage; StartOrbiting sets it
 * going, either along its own route or, for isMine, drifting around the target's place on the
 * short path. OnSelect takes the walker's spline away and swings the satellite by tween;
 * OnDeselect tweens it back and BackToPath returns the spline. A walker without a spline leaves
 * the object alone, so the spline must be null while a tween writes the position.
 */
#include "play/player/Orbitor.h"

#include <cmath>

#include "core/registry/Gaming.h"
#include "core/registry/OrbitLook.h"
#include "engine/haptics/Haptics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/CatmullRomPath.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/video/ParticleSystem.h"
#include "play/effects/ParticlePlayer.h"
#include "play/effects/TweenAnimation.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/OrbitDots.h"
#include "play/player/OrbitGenerator.h"
#include "play/player/PathOrganizer.h"

namespace ProjectNembra {
using engine::Vec2;
using engine::Vec3;

namespace {
// Stands for "no value": TargetParameter returns it without a target or path, and StopOrbiting
// reads it as "use percentage". Path parameters run from 0 to 1, so it can't be mistaken for one.
constexpr float kUnknown = -5.0f;

// 2 units further out than p along the line from c, measured in x and y. When p sits on
// c there is no outward direction and p itself is the answer.
Vec3 Outward(Vec3 from, Vec3 p, Vec3 c) {
    // The push starts at `from`, while p and c give only its direction: from (3, 0), with p at (0,
    // 3) and c at the origin, the answer is (3, 2).
    const float d = Vec2::Distance(p.xy(), c.xy());
    if (d < 1e-5f) return from;
    return from + (p - c) * (2.0f / d);
}
}  // namespace

// Corrects by a single turn, so the phase must be less than one turn out of range: -0.25 becomes
// 0.75 and 1.2 becomes 0.2. Both 0 and 1 stay as they are.
float Orbitor::WrapPhase(float phase) {
    if (phase < 0) return phase + 1;
    if (phase > 1) return phase - 1;
    return phase;
}

// In C++ the remainder keeps the sign of k, so -1 of 24 gives -1 first; adding the count and
// taking the remainder again makes it 23. The count must not be zero.
int Orbitor::WrapIndex(int k, int count) { return ((k % count) + count) % count; }

// Moves phase m by one frame so that it patrols the band from T - w to T + w: slowly inside,
// turning at the edges, and faster when it has to come back from outside. The caller must keep
// goingForward from frame to frame, since inside the band nothing else tells the direction.
float Orbitor::DriftStep(float m, float T, float w, float deltaTime, bool& goingForward, bool& fast, float& xdOut) {
    xdOut = m - T;
    if (m > T + w && goingForward) goingForward = false;
    if (m < T - w && !goingForward) goingForward = true;
    if (T - w <= m && m <= T + w) {
        fast = false;
    } else {
        // With m 0.95 and T 0.1 the tests above choose backward; the gap of 0.85 flips that to
        // forward, through 1. They choose afresh each frame, so the flip doesn't alternate.
        fast = true;
        // The other way round, across 0/1, is the shorter one.
        if (std::fabs(xdOut) > 0.5f) goingForward = !goingForward;
    }
    float step;
    if (fast) {
        const float a = std::fabs(xdOut);
        const float f = a - std::floor(a);
        // The divisor is the time for a full turn in seconds, and it shrinks with the gap: 18.3 at
        // 0.1, 11.5 at 0.5. As f stays below 1, it never falls to 3 and can't reach zero.
        step = deltaTime / std::fabs(20.0f - 17.0f * f);
    } else {
        step = deltaTime / 40.0f;
    }
    m = goingForward ? m + step : m - step;
    // Brings the phase back into the turn from either side: -0.01 becomes 0.99 and 1.01 becomes
    // 0.01.
    if (m < 0) m += 1;
    m = std::fmod(m, 1.0f);
    return m;
}

// An object already marked for destruction counts as gone too. IsAlive is asked first, so
// gameObject() is reached only on a live component.
bool Orbitor::IsValid() const { return IsAlive() && !gameObject().IsPendingDestroy(); }

engine::BezierSpline* Orbitor::ShortPath() const { return orbitGenerator ? orbitGenerator->_shortSpline : nullptr; }
engine::BezierSpline* Orbitor::LongPath() const { return orbitGenerator ? orbitGenerator->_longSpline : nullptr; }

float Orbitor::TargetParameter() const {
    engine::Object* target = TargetZone.Get();
    engine::BezierSpline* path = ShortPath();
    if (!target || !path) return kUnknown;
    return path->FindNearestPointTo(target->transform().Position(), 100);
}

// Finds its partners by their place in the hierarchy: the selectable upwards from here, the
// generator on the Center's object, the look on the direct parent. Center must be set before this
// runs, or there is no generator and so no path.
void Orbitor::Awake() {
    if (engine::Selectable* s = gameObject().GetComponentInParent<engine::Selectable>()) s->SetIsSelectable(true);
    if (Center) orbitGenerator = Center->gameObject().GetComponent<OrbitGenerator>();
    if (engine::Transform* parent = transform().Parent()) orbitStyle = parent->gameObject().GetComponent<OrbitLook>();
}

void Orbitor::Start() {
    SelectableBehaviour::Start();
    if (engine::Object* fx = FastEffect.Get()) fx->SetActive(false);
    RewindShake();

    if (pathOrganizer && orbitGenerator) {
        _shortVectors.clear();
        _longVectors.clear();
        const int n = static_cast<int>(orbitGenerator->_shortVectors.size());
        for (int index : pathOrganizer->Movement) {
            if (index < 0 || index >= n) continue;  // routes are checked on load; stay safe anyway
            // Points are copied in route order and may repeat. Both lists grow together, so one
            // index names the same direction on the short and the long side.
            _shortVectors.push_back(orbitGenerator->_shortVectors[index]);
            _longVectors.push_back(orbitGenerator->_longVectors[index]);
        }
    }
    // An isMine satellite drifts on the whole ring, so ActiveWayPoint counts ring points; OnSelect
    // needs the whole long ring to look up their neighbours.
    if (isMine && orbitGenerator) _longVectors = orbitGenerator->_longVectors;
    _spline = ShortPath();

    walker = gameObject().AddComponent<BezierWalkerWithEase>();
    // Manual mode keeps t where it is, so the satellite waits at percentage until StartOrbiting.
    walker->modifyManuel = true;
    walker->spline = _spline;
    walker->travelMode = travelMode;
    walker->travelTime = _AnimationTime;
    walker->ease = _Animation;

    percentage = WrapPhase(percentage);
    walker->m_normalizedT = percentage;
    if (walker->spline) walker->SetPositionImmediately(percentage);
}

// Looks the target's place up again every half second, so the drift in Update follows a target
// that moves. The check at the top keeps repeated starts from stacking loops.
void Orbitor::StartIdleLoop() {
    if (mineIdle.IsActive()) return;
    mineIdle = engine::Tween::DelayedCall(0.5f,
                                          [this] {
                                              if (IsValid()) _oldNormalizedT = TargetParameter();
                                          })
                   .SetLoops(-1)
                   .SetLink(Watch());
}

void Orbitor::StartOrbiting() {
    isIdle = true;
    if (!walker) return;
    if (isMine) {
        _oldNormalizedT = TargetParameter();
        modified = percentage;
        StartIdleLoop();
        return;
    }
    if (_shortVectors.empty()) return;  // no route: nothing to walk
    engine::BezierSpline* path = ShortPath();
    if (!path) return;
    // The walker is still on the full ring, so the route's first point is looked up there. The
    // tween moves only t, and the walker, in manual mode, chases it for that second.
    const float to = path->FindNearestPointTo(_shortVectors[0], 100);
    // Ends a slide still running from an earlier start; otherwise two tweens would write t.
    _toRoute.Kill();
    _toRoute = engine::Tween::Float(walker->m_normalizedT, to, 1.0f, [this](float v) {
                   if (walker) walker->m_normalizedT = v;
               }).OnComplete([this] {
                     ToRouteDone();
                 }).SetLink(Watch());
}

// Changes from the ring to the satellite's own route. A parameter on one spline means another
// place on the other, so t restarts at 0, the route's first point, which is where the slide has
// just led.
void Orbitor::ToRouteDone() {
    walker->spline = nullptr;
    walker->m_normalizedT = 0;
    _spline = IsForShortPath ? CreateSpline(_shortVectors, "short path") : CreateSpline(_longVectors, "long path");
    walker->EaseVal = 0;
    walker->modifyManuel = false;
    // A satellite held, stopped or dying meanwhile picks the route up when it goes back
    // to its path.
    if (isIdle && !isPulling) walker->spline = _spline;
}

// Looks for an enabled spline of that name below the parent before building one, so starting again
// reuses the route. The points in ar matter only when a new spline is built.
engine::BezierSpline* Orbitor::CreateSpline(const std::vector<Vec3>& ar, const std::string& name) {
    if (!IsValid()) return nullptr;
    engine::Transform* parent = transform().Parent();
    if (!parent) return nullptr;
    for (engine::BezierSpline* s : parent->gameObject().GetComponentsInChildren<engine::BezierSpline>())
        if (s->Enabled() && s->gameObject().Name() == name) return s;
    engine::Object* o = engine::Object::Create(name, *parent);
    o->transform().SetLocalPosition({0, 0, 0});
    auto* spline = o->AddComponent<engine::BezierSpline>();
    spline->SetLoop(closePath);
    for (size_t i = 0; i < ar.size(); ++i) spline->InsertPoint(static_cast<int>(i), ar[i]);
    spline->ConstructAutomatically();
    return spline;
}

// Takes the satellite off its route and runs t along the ring instead. Unfrozen, it goes to
// percentage in 0.1 seconds and offset plays no part; frozen, it goes to offset, and both the old
// t and the place of the freeze are stored for BackToPath.
void Orbitor::StopOrbiting(bool freeze, float offset) {
    if (offset == kUnknown) offset = percentage;
    if (isMine) mineIdle.Kill();
    // Cleared before the slide is ended, because ToRouteDone hands the walker its route only while
    // isIdle holds.
    isIdle = false;
    _toRoute.Kill(true);
    if (!walker) return;
    walker->modifyManuel = true;
    engine::BezierSpline* path = ShortPath();
    float from;
    float duration;
    float to;
    if (freeze) {
        // The walker's t may belong to the route's spline, so the ring parameter is found from
        // where the satellite really is.
        const float t = path ? path->FindNearestPointTo(transform().Position(), 100) : walker->m_normalizedT;
        isFreezed = true;
        normalizedTBeforeFreeze = walker->m_normalizedT;
        normalizedTAfterFreeze = t;
        walker->spline = nullptr;
        walker->EaseVal = 0.2f;
        walker->m_normalizedT = t;
        walker->spline = path;
        from = t;
        to = offset;
        duration = offset == 0.15f ? 0.75f : 2.2f;
    } else {
        walker->spline = nullptr;
        walker->EaseVal = 0.2f;
        walker->spline = path;
        from = walker->m_normalizedT;
        to = percentage;
        duration = 0.1f;
    }
    engine::Tween::Float(from, to, duration, [this](float v) {
        if (walker) walker->m_normalizedT = v;
    }).SetLink(Watch());
}

// An ordinary satellite walks on along _spline from the current t. An isMine one stays in manual
// mode and refreshes the target's place at once, rather than waiting half a second for the loop.
void Orbitor::ResumeOrbiting() {
    isIdle = true;
    if (!walker) return;
    if (!isMine) {
        walker->modifyManuel = false;
        walker->spline = _spline;
        return;
    }
    walker->EaseVal = 0.2f;
    walker->spline = ShortPath();
    _oldNormalizedT = TargetParameter();
    StartIdleLoop();
}

// These three tweens all write the local position, so they are stopped before another one starts;
// two at once would fight over the object.
void Orbitor::KillMotions() {
    _selectMove.Kill();
    _selectPath.Kill();
    _deselectMove.Kill();
}

void Orbitor::RewindShake() {
    if (!IsValid()) return;
    if (TweenAnimation* shake = VibrateAnim.Get(); shake && shake->Enabled()) shake->Rewind();
}

void Orbitor::RemoveMyDot() {
    if (!IsValid()) return;
    OrbitDots* dots = Gaming::Dots.Get();
    OrbitLook* look = orbitStyle.Get();
    if (dots && look) dots->RemoveDot(look->primaryColor);
}

void Orbitor::OnSelect(const engine::Finger& finger) {
    SelectableBehaviour::OnSelect(finger);
    engine::Selectable* selectable = GetSelectable();
    if (selectable && !selectable->IsSelectable()) return;

    if (TweenAnimation* shake = VibrateAnim.Get()) shake->Play();
    if (engine::Object* fx = FastEffect.Get()) {
        fx->SetActive(true);
        if (auto* particles = fx->GetComponent<ParticlePlayer>()) particles->Play();
        // The trail is an engine particle system of its own.
        if (auto* trail = fx->GetComponent<engine::ParticleSystem>()) trail->Play();
    }
    if (OrbitDots* dots = Gaming::Dots.Get())
        if (OrbitLook* look = orbitStyle.Get()) dots->AddDot(look->primaryColor);

    // Update copies the position into LastPosition while isIdle holds. Cleared here, the place on
    // the path outlasts the swing, and OnDeselect can return to it.
    isIdle = false;
    if (gameObject().ActiveInHierarchy()) engine::Haptics::Selection();
    LogHold("held");
    isPulling = true;
    KillMotions();
    if (isMine) mineIdle.Kill();
    // With a spline the walker would drag the satellite back toward its path every frame, against
    // the tweens below.
    if (walker) walker->spline = nullptr;

    const Vec3 p = transform().LocalPosition();
    const Vec3 c = Center ? Center->LocalPosition() : Vec3{};
    // With the centre at the origin, a satellite at (3, 0) is drawn out to (5, 0).
    ActivatePosition = Outward(p, p, c);
    LastPosition = p;

    // The far end of the swing: the route point before or after the current one, drawn
    // three quarters of the way toward the activation point and pushed out like it.
    Vec3 q = ActivatePosition;
    if (!_longVectors.empty()) {
        const int n = static_cast<int>(_longVectors.size());
        const float r = engine::Random::Value();
        // Either neighbour is equally likely. Wrapping makes the last point the one before point
        // 0.
        const int k = WrapIndex(r > 0.5f ? ActiveWayPoint - 1 : ActiveWayPoint + 1, n);
        q = _longVectors[k];
        q = (q + ActivatePosition) / 2.0f;
        q = (q + ActivatePosition) / 2.0f;
        // Pushed out from p, not from q, so both ends of the swing lie 2 units from where the
        // satellite was taken, in slightly different directions.
        q = Outward(p, q, c);
    }
    _selectedPosition = {ActivatePosition, q};

    const engine::LifeWatch alive = gameObject().Watch();
    _selectMove = engine::tweens::LocalMove(transform(), ActivatePosition, 0.1f).SetLink(Watch());
    // The swing begins only once the satellite has arrived at its first point. It then runs to the
    // far end and back, 3 seconds each way, until KillMotions. The tween's callback shares
    // ownership of the path, which would otherwise end with this function.
    _selectMove.OnComplete([this, alive] {
        if (alive.expired()) return;
        auto path = std::make_shared<engine::CatmullRomPath>(_selectedPosition, false, 10);
        engine::Transform* t = &transform();
        _selectPath = engine::Tween::Float(0.0f, 1.0f, 3.0f,
                                           [t, path, alive](float share) {
                                               if (!alive.expired()) t->SetLocalPosition(path->PointAt(share));
                                           })
                          .SetEase(engine::Ease::InOutCubic)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetLink(Watch());
    });
}

void Orbitor::LogHold(const char* what) const {
    if (!engine::Log::Verbose()) return;
    const Vec3 s = transform().Position();
    const Vec3 c = Center ? Center->Position() : Vec3{};
    engine::Log::Debug("Satellite ", gameObject().transform().Parent() ? transform().Parent()->gameObject().Name() : "",
                       " ", what, " at (", s.x, ", ", s.y, "); centre at (", c.x, ", ", c.y, ")");
}

// Undoes a hold: effects and dot go first, then the satellite returns to LastPosition. BackToPath
// waits for that move to end, so the walker and the tween don't move the object at the same time.
void Orbitor::OnDeselect() {
    SelectableBehaviour::OnDeselect();
    engine::Selectable* selectable = GetSelectable();
    if (selectable && !selectable->IsSelectable()) return;

    RewindShake();
    if (engine::Object* fx = FastEffect.Get()) fx->SetActive(false);
    RemoveMyDot();
    if (!IsValid()) return;
    if (gameObject().ActiveInHierarchy()) engine::Haptics::Selection();

    LogHold("let go");
    isPulling = false;
    isIdle = true;
    KillMotions();
    _deselectMove = engine::tweens::LocalMove(transform(), LastPosition, 0.1f).SetLink(Watch());
    _deselectMove.OnComplete([this] { BackToPath(); });
}

// Gives the walker its spline back after a release. Without a freeze that happens at once. After
// one, the satellite first travels along the ring to where the freeze caught it, and only then
// takes up its former t and spline.
void Orbitor::BackToPath() {
    if (!walker) return;
    auto resume = [this] {
        // An isMine satellite stays in manual mode, since Update sets its t; its loop was stopped
        // by the hold and has to be started again.
        if (!isMine) walker->modifyManuel = false;
        walker->spline = _spline;
        if (isMine) StartIdleLoop();
    };
    if (!isFreezed) {
        resume();
        return;
    }
    // A release also ends a freeze: back to the path, then on from where it was before.
    isFreezed = false;
    engine::BezierSpline* path = ShortPath();
    walker->spline = path;
    const float from = path ? path->FindNearestPointTo(transform().Position(), 100) : walker->m_normalizedT;
    walker->m_normalizedT = from;
    engine::Tween::Float(from, normalizedTAfterFreeze, 0.35f, [this](float v) { walker->m_normalizedT = v; })
        .OnComplete([this, resume] {
            walker->spline = nullptr;
            // This t was read on the spline walked before the freeze, so it is restored only after
            // the ring has been taken away.
            walker->m_normalizedT = normalizedTBeforeFreeze;
            resume();
        })
        .SetLink(Watch());
}

// Lets go without going back to the walk: no BackToPath follows the move, so the walker has no
// spline until another call, such as ResumeOrbiting, gives it one.
void Orbitor::Deselect() {
    isPulling = false;
    RewindShake();
    if (engine::Object* fx = FastEffect.Get()) fx->SetActive(false);
    RemoveMyDot();
    if (isMine) mineIdle.Kill();
    if (walker) walker->spline = nullptr;
    KillMotions();
    if (IsValid()) _deselectMove = engine::tweens::LocalMove(transform(), LastPosition, 0.1f);
}

// Plays the death and ends with the object switched off, not destroyed, so Revive can bring it
// back. The fast way shrinks straight into the centre; the slow one first swells to 1.2 on its way
// out to the long path.
void Orbitor::Die(bool fastly) {
    if (isMine) mineIdle.Kill();
    _toRoute.Kill(true);
    if (walker) walker->spline = nullptr;
    isIdle = false;
    // A dying satellite neither swings nor returns to its path.
    KillMotions();
    if (!IsValid()) return;

    engine::Transform* t = &transform();
    // The callbacks below test this watch before they touch the transform, because a tween may
    // finish after the object is gone.
    const engine::LifeWatch alive = gameObject().Watch();
    const Vec3 centre = Center ? Center->Position() : t->Position();
    if (fastly) {
        if (engine::Object* line = _line.Get()) line->SetActive(false);
        engine::tweens::Move(*t, centre, 0.3f)
            .OnStart([t, alive] {
                if (!alive.expired()) engine::tweens::Scale(*t, 0.0f, 0.3f);
            })
            .OnComplete([t, alive] {
                if (!alive.expired()) t->gameObject().SetActive(false);
            });
        return;
    }
    engine::BezierSpline* longPath = LongPath();
    const Vec3 out = longPath ? longPath->GetPoint(percentage) : t->Position();
    engine::tweens::Move(*t, out, 0.3f)
        .SetLink(Watch())
        .OnStart([t, alive] {
            if (!alive.expired()) engine::tweens::Scale(*t, 1.2f, 0.3f);
        })
        .OnComplete([this, t, alive] {
            if (alive.expired()) return;
            // Runs alongside the move below, so the line disappears halfway through the 0.3
            // seconds to the centre.
            engine::Tween::DelayedCall(0.15f, [this] {
                if (engine::Object* line = _line.Get()) line->SetActive(false);
            }).SetLink(Watch());
            // Read again, because the centre may have moved during the way out.
            const Vec3 centreNow = Center ? Center->Position() : t->Position();
            engine::tweens::Move(*t, centreNow, 0.3f)
                .OnStart([t, alive] {
                    if (!alive.expired()) engine::tweens::Scale(*t, 0.0f, 0.3f);
                })
                .OnComplete([t, alive] {
                    if (!alive.expired()) t->gameObject().SetActive(false);
                });
        });
}

// Restores line, scale and activity only. Die took the walker's spline and cleared isIdle, so the
// satellite stands still until it is started or resumed.
void Orbitor::Revive() {
    if (engine::Object* line = _line.Get()) line->SetActive(true);
    transform().SetLocalScale({1, 1, 1});
    gameObject().SetActive(true);
}

// Keeps the direction and the angle current at all times, but forceDir is zero unless the
// satellite is pulling. An angle of -90 is stored as 270.
void Orbitor::FixedUpdate() {
    if (!Center) return;
    const Vec3 d = (transform().Position() - Center->Position()).Normalized();
    rotationDir = d.xy();
    float a = rotationDir.AngleDeg();
    if (a < 0) a += 360;
    Angle = a;
    forceDir = isPulling ? rotationDir : Vec2{};
}

void Orbitor::Update() {
    if (!isMine && _shortVectors.empty()) return;
    if (isIdle) LastPosition = transform().LocalPosition();
    if (isMine && isIdle && walker && walker->spline) {
        // Without a known target there is nothing to drift around, so t, waypoint and line stay as
        // they are.
        if (_oldNormalizedT == kUnknown) return;
        // Here t comes from DriftStep; in automatic mode the walker would advance it as well.
        walker->modifyManuel = true;
        modified =
            DriftStep(modified, _oldNormalizedT, difference, engine::Time::DeltaTime(), isGoingFoward, goFast, xd);
        walker->m_normalizedT = modified;
    }
    // While the satellite is held the walker has no spline, and the index keeps the last point it
    // reached.
    if (walker && walker->spline) ActiveWayPoint = walker->spline->PointIndexAt(walker->m_normalizedT);
    if (_line) PlaceLine();
}

void Orbitor::DrawLine() {
    if (_line && Center) PlaceLine();
}

// Pulls both ends of the line in from the two middles. With the satellite at (4, 0), the centre at
// the origin and offsets of 0.5 and 1, the line runs from (3.5, 0) to (1, 0).
void Orbitor::PlaceLine() {
    const Vec3 s = transform().Position();
    const Vec3 c = Center ? Center->Position() : s;
    const float d = Vec2::Distance(s.xy(), c.xy());
    if (d < 1e-5f) {
        // No direction between them: the line shrinks to its two ends.
        mySurfacePoint = s;
        targetSurfacePoint = c;
        return;
    }
    mySurfacePoint = s + (c - s) * (myLineOffset / d);
    targetSurfacePoint = c + (s - c) * (targetLineOffset / d);
}

void Orbitor::OnEnable() {
    // Switched off, a satellite stays connected, so switching it on again keeps that
    // connection. Connecting anew would move this satellite's handlers behind the other
    // listeners, and a release that switches it on (the end of a danger pause) would then
    // never reach it: it would go on pulling after it was let go.
    engine::Selectable* s = gameObject().GetComponentInParent<engine::Selectable>();
    // Under a different selectable than before, the old connection is of no use and the base class
    // connects anew.
    if (IsConnected() && GetSelectable() == s) return;
    SelectableBehaviour::OnEnable();
}

void Orbitor::OnDisable() {
    // The selectable stays connected: a switched-off satellite still hears its touches.
    KillMotions();
}

void Orbitor::OnDestroy() {
    KillMotions();
    mineIdle.Kill();
    // StopOrbiting and Die pass true here; the plain call leaves ToRouteDone out, so no route is
    // built for an object on its way out.
    _toRoute.Kill();
    if (TweenAnimation* shake = VibrateAnim.Get()) shake->Kill();
    SelectableBehaviour::OnDestroy();
}

}  // namespace ProjectNembra
