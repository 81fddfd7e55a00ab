#pragma once
// The confiner switch: a trigger zone in a level that moves the camera's confinement from
// one area to another the first time the centre enters it during an attempt. At wake and
// at every retry the camera is held in `from` at once; the switch to `to` eases over:
// the confiner loosens at once (damping 2, only the camera's centre kept inside), takes
// the new area 1 s later and 2 s after that holds the whole view again (damping 1).
//
// Sits on the object of the zone's trigger collider. Missing references are tolerated:
// without a confiner nothing is switched, without an area the confiner keeps the one it
// has, without a player the zone never fires.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Collider2D;
class Confiner;
}  // namespace engine

namespace ProjectNembra {

class PlayerController;

class ChangeConfiner : public engine::Component {
public:
    engine::Handle<engine::Confiner> cameraConfiner;
    // The switch has happened in this attempt.
    bool isChanged = false;
    // The first player in the loaded scenes, looked up at wake when left empty.
    engine::Handle<PlayerController> playerController;
    // The camera area at the start, and after the switch.
    engine::Handle<engine::Collider2D> from;
    engine::Handle<engine::Collider2D> to;

    // The tag of the centre's collider, the only one that sets the switch off.
    static constexpr const char* kCenterTag = "Center";

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ChangeCollider(const engine::Handle<engine::Collider2D>& c, bool immediately);
    void OnRetryClicked();

    // The pending steps of an eased switch; a later switch replaces them.
    engine::TweenRef takeArea_;
    engine::TweenRef tighten_;
};

}  // namespace ProjectNembra
