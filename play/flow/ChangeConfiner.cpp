#include "play/flow/ChangeConfiner.h"

#include "engine/camera/Confiner.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

namespace {

constexpr float kLooseDamping = 2;
constexpr float kSettledDamping = 1;
constexpr float kTakeAreaAfter = 1;  // seconds after the switch starts
constexpr float kTightenAfter = 2;   // seconds after the new area is taken

}  // namespace

void ChangeConfiner::Awake() {
    const std::string& name = gameObject().Name();
    if (!playerController) playerController = engine::Object::FindObjectOfType<PlayerController>();
    if (!cameraConfiner)
        engine::Log::Error("ChangeConfiner \"", name, "\": no camera confiner; the zone switches nothing");
    if (!from || !to)
        engine::Log::Error("ChangeConfiner \"", name, "\": the ", !from ? "from" : "to", " area is missing");

    ChangeCollider(from, true);
    if (PlayerController* player = playerController.Get()) Listen(player->onRetryClicked, [this] { OnRetryClicked(); });
    else engine::Log::Error("ChangeConfiner \"", name, "\": no PlayerController in the scene; the zone never fires");
}

void ChangeConfiner::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(kCenterTag)) return;
    PlayerController* player = playerController.Get();
    if (!player || player->isFinished || isChanged) return;
    isChanged = true;
    ChangeCollider(to, false);
}

void ChangeConfiner::OnRetryClicked() {
    isChanged = false;
    ChangeCollider(from, true);
}

void ChangeConfiner::ChangeCollider(const engine::Handle<engine::Collider2D>& c, bool immediately) {
    // An eased switch still under way would otherwise put its area back over this one.
    takeArea_.Kill();
    tighten_.Kill();

    engine::Confiner* confiner = cameraConfiner.Get();
    if (!confiner) return;
    if (immediately) {
        if (const engine::Collider2D* area = c.Get()) confiner->SetBoundingShape(area);
        confiner->SetConfineScreenEdges(true);
        confiner->SetDamping(0);
        return;
    }

    confiner->SetDamping(kLooseDamping);
    confiner->SetConfineScreenEdges(false);
    // The steps are not tied to this component: they finish the switch even when the zone
    // goes away, and reach the confiner and the area only while those still exist.
    const engine::Handle<engine::Confiner> target = cameraConfiner;
    const engine::Handle<engine::Collider2D> area = c;
    takeArea_ = engine::Tween::DelayedCall(kTakeAreaAfter, [target, area] {
        engine::Confiner* conf = target.Get();
        if (!conf) return;
        if (const engine::Collider2D* shape = area.Get()) conf->SetBoundingShape(shape);
    });
    tighten_ = engine::Tween::DelayedCall(kTakeAreaAfter + kTightenAfter, [target] {
        engine::Confiner* conf = target.Get();
        if (!conf) return;
        conf->SetConfineScreenEdges(true);
        conf->SetDamping(kSettledDamping);
    });
}

}  // namespace ProjectNembra
