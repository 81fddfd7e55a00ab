/*
 * Sums the satellites' pulls into one force on the rigid body and plays out hits, wins and losses.
 * CollectOrbits has to run before the physics step: it fills the lists and sets the body and
 * orbitCount, which the pull rule needs. The rule's absoluteDir then feeds the force, the camera
 * lead and the obstacle probe; a step without a push undoes the last two.
 */
#include "play/player/PlayerController.h"

#include "core/helpers/Algorithms.h"
#include "core/registry/CenterLook.h"
#include "core/registry/Gaming.h"
#include "core/registry/OrbitLook.h"
#include "core/registry/TargetZoneLook.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "play/effects/ParticlePlayer.h"
#include "play/player/OrbitDetection.h"
#include "play/player/Orbitor.h"
#include "play/player/PullRule.h"
#include "play/sound/EventBasedSoundEffect.h"
#include "play/warnings/ForwardObstacles.h"

namespace ProjectNembra {
using engine::Vec2;
using engine::Vec3;

void PlayerController::Awake() { CollectOrbits(); }

void PlayerController::OnEnable() { Gaming::playerController = this; }

void PlayerController::OnDisable() { Gaming::playerController = {}; }

void PlayerController::OnDestroy() {
    Gaming::playerController = {};
    cameraOffsetAnim.Kill();
}

void PlayerController::CollectOrbits() {
    orbitorList.clear();
    orbitStyles.clear();
    orbitDetections.clear();

    Gaming::playerController = this;
    _rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();

    for (Orbitor* o : gameObject().GetComponentsInChildren<Orbitor>()) orbitorList.emplace_back(o);
    for (OrbitLook* l : gameObject().GetComponentsInChildren<OrbitLook>()) orbitStyles.emplace_back(l);
    for (OrbitDetection* d : gameObject().GetComponentsInChildren<OrbitDetection>()) orbitDetections.emplace_back(d);
    centerStyle = gameObject().GetComponentInChildren<CenterLook>();
    targetZoneStyle = engine::Object::FindObjectOfType<TargetZoneLook>();

    const int n = static_cast<int>(orbitorList.size());
    if (_rigidbody) {
        // Both drags grow with the mass: three satellites give mass 3.5 and drags of 2.625.
        const float mass = static_cast<float>(n) + 0.5f;
        _rigidbody->SetMass(mass);
        _rigidbody->SetAngularDrag(mass * 0.75f);
        _rigidbody->SetDrag(mass * 0.75f);
        _rigidbody->SetGravityScale(0);
    }
    orbitCount = n;

    // Start phases: the own satellite at a quarter, the others spread evenly after it.
    bool firstOther = true;
    int k = 0;
    for (auto& h : orbitorList) {
        Orbitor* o = h.Get();
        if (!o) continue;
        if (o->isMine) {
            o->percentage = ManuelPercentage ? percentageMine : 0.25f;
        } else if (ManuelPercentage) {
            if (firstOther) o->percentage = percentageVesk;
            firstOther = false;
        } else {
            // Counting starts at 1 because the own satellite holds 0.25: with four satellites the
            // others get 0.5, 0.75 and 1. The sum is not wrapped here, so the last of five gets
            // 4/5 + 0.25 = 1.05.
            ++k;
            o->percentage = static_cast<float>(k) / static_cast<float>(orbitCount) + 0.25f;
        }
    }
}

void PlayerController::FixedUpdate() {
    // A satellite destroyed since the last collection tests empty and is skipped, not read.
    const int p = ZelkoraAddOns::Algorithms::Count(orbitorList);
    pushCount = p;

    bool pushed = false;
    // With no puller the force fields keep the values of the last pull, but pushed stays false and
    // nothing below uses them.
    if (p >= 1) {
        totalForceDir = ZelkoraAddOns::Algorithms::SumOfActiveForces(orbitorList);
        const PullRule rule = PullRule::Apply(orbitCount, p, totalForceDir);
        negativeCount = rule.negativeCount;
        totalNegativeDir = rule.totalNegativeDir;
        absoluteDir = rule.absoluteDir;
        pushed = rule.pushed;
    }

    if (pushed) {
        if (_rigidbody) _rigidbody->AddForce(absoluteDir * static_cast<float>(SpeedMultiply * p));
        CameraLead();
        // The probe runs on even frames only; on odd ones the last result stands.
        if (CanDetectForward && engine::Time::FrameCount() % 2 == 0) ProbeForward();
    } else {
        if (CanDetectForward) ForwardObstacles::Clear();
        ResetCameraLead();
    }

    if (!isFinished) {
        deathPosition = transform().Position().xy();
    } else if (CanDetectForward) {
        // Comes after the probe, so that a finished attempt ends the step without a warning even
        // while a satellite still pulls.
        ForwardObstacles::Clear();
    }
}

void PlayerController::CameraLead() {
    calculatedOffsetVector = absoluteDir.Normalized() * CameraMultiply;
    // An unchanged lead must leave the tween alone: restarting it in every physics step would keep
    // the pivot from finishing its 1 s move. At the default multiplier a pull of (0, 2) gives (0,
    // 2.5), whatever its strength.
    if (calculatedOffsetVector.x == cameraOffsetVector.x && calculatedOffsetVector.y == cameraOffsetVector.y) return;
    cameraOffsetVector = calculatedOffsetVector;
    if (!pivotCenter) return;
    const Vec3 end{cameraOffsetVector.x, cameraOffsetVector.y, 0};
    if (cameraOffsetAnim.IsActive()) {
        // A running move is steered to the new end, so that two tweens don't compete for the
        // pivot.
        cameraOffsetAnim.ChangeEndValue(end, true);
        cameraOffsetAnim.Restart();
    } else {
        cameraOffsetAnim = engine::tweens::LocalMove(*pivotCenter, end, 1.0f);
    }
}

void PlayerController::ResetCameraLead() {
    // The kill comes before the pivot is set, or the running move would carry it off again.
    // Zeroing cameraOffsetVector makes the next push count as a change, even in the same
    // direction.
    cameraOffsetAnim.Kill();
    cameraOffsetVector = {0, 0};
    calculatedOffsetVector = {0, 0};
    if (pivotCenter) pivotCenter->SetLocalPosition({0, 0, 0});
}

void PlayerController::ProbeForward() {
    const Vec2 ahead = absoluteDir.Normalized() * OffsetCenter;
    const Vec3 c = transform().TransformPoint(Vec3{ahead.x, ahead.y, 0});
    // Emptied first, so that no pointer from the previous probe lingers in a slot this one leaves
    // unused. Two slots suffice because only the presence of a hit matters.
    ClosestColliders.fill(nullptr);
    totalHit = engine::Physics2D::OverlapCircleNonAlloc(c.xy(), DetectionRadius, ClosestColliders, layerMask);
    if (totalHit >= 1) ForwardObstacles::Rise();
    else ForwardObstacles::Clear();
}

// Listeners of onLose run inside this call, ahead of the death particles at 0.7 s and the losing
// sound at 0.9 s. The two sounds go together: if either cannot play, neither is started.
void PlayerController::OnLose() {
    if (EventBasedSoundEffect::CanPlay(Gaming::hitSoundEffect) &&
        EventBasedSoundEffect::CanPlay(Gaming::onLoseSoundEffect)) {
        EventBasedSoundEffect::PlayEvent(Gaming::hitSoundEffect);
        // The slot is read when the delay is over: a sound gone by then stays silent.
        engine::Tween::DelayedCall(0.9f, [] { EventBasedSoundEffect::PlayEvent(Gaming::onLoseSoundEffect); });
    }
    for (auto& h : orbitDetections)
        if (OrbitDetection* d = h.Get()) d->Reset();
    StopAndKillOrbits(true);
    At(0.7f, [this] {
        if (ParticlePlayer* death = DeathAnim.Get()) death->Play();
    });
    onLose();
}

void PlayerController::OnWin() {
    EventBasedSoundEffect::PlayEvent(Gaming::onWinSoundEffect);
    onWin();
}

// A null target empties the own satellite's handle, and Gaming is told of the target even when
// there is no own satellite.
void PlayerController::SetTarget(engine::Transform* target) {
    if (Orbitor* own = OwnOrbitor())
        own->TargetZone =
            target ? engine::Handle<engine::Object>(&target->gameObject()) : engine::Handle<engine::Object>();
    Gaming::SetActiveTarget(target);
}

void PlayerController::OneKillEffect(Vec2 pos, engine::Color orbitColor) {
    ParticlePlayer* fx = OneKillAnim.Get();
    if (!fx) return;
    fx->transform().SetPosition({pos.x, pos.y, 0});
    fx->SetMainColor(orbitColor);
    fx->Play();
}

void PlayerController::ImpactEffect(Vec3 pos, float _z, engine::Color orbitColor) {
    ParticlePlayer* fx = ImpactAnim.Get();
    if (!fx) return;
    fx->transform().SetPosition(pos);
    fx->transform().SetRotation(_z);
    randomColors = {engine::Color::Black(), orbitColor};
    fx->SetMainColors(randomColors.first, randomColors.second);
    fx->Play();
}

// The first detection in list order that reports a contact wins; (0, 0) stands for none.
Vec2 PlayerController::GetContactPoint() {
    for (auto& h : orbitDetections) {
        OrbitDetection* d = h.Get();
        if (!d) continue;
        const Detection2D hit = d->GetPoint();
        if (hit.isDetected) return hit.point;
    }
    return {0, 0};
}

}  // namespace ProjectNembra
