#pragma once
// One numbered waypoint of a level's route (a level numbers them 1..N without gaps), with
// a trigger box. When the centre enters it during an attempt, the fairy learns that the
// player got there (once per attempt; a retry resets it). With the fairy gone (it leaves
// at the end of its route) the waypoint hands the player on to the next one itself.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Object;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class FairyController;
class PlayerController;

class FairyWaypoint : public engine::Component {
public:
    int Index = 0;
    // The centre has reached it in this attempt.
    bool isReached = false;
    // The first of the scene when not set.
    engine::Handle<FairyController> fairyController;
    engine::Handle<PlayerController> playerController;
    // The waypoint numbered Index + 1; empty for the last. Set by the fairy when it
    // measures the route.
    engine::Handle<engine::Object> nextWaypoint;
    // Raised each time the centre enters while it counts.
    engine::Event<> onReached;
    // Its trigger; its own box collider when not set.
    engine::Handle<engine::BoxCollider2D> col;
    // Where the fairy's route point for this waypoint should be (editing value).
    engine::Vec3 m_TargetPosition;
    // The box CreateBox makes.
    float width = 1;
    float height = 10;
    float offsetX = 0;
    float offsetY = 0;
    engine::Vec2 pos;

    engine::Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(engine::Vec3 v) { m_TargetPosition = v; }

    // Makes this waypoint where the player heads now.
    void SetAsTargetZone();
    // Puts m_TargetPosition into the fairy's route, while the fairy still has it as edited.
    void UpdateFairyPosition();
    // Counts as an entry when the centre stands inside the trigger now (for a waypoint that
    // has just begun to count while the centre was already in it).
    void EnterIfCentreInside();
    // The waypoint's transform as nextWaypoint (nullptr for none).
    void SetNextWaypoint(engine::Transform* next);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Entered();
    // Replaces the object's 2D colliders by a trigger box of width x height at the offset.
    void CreateBox();
    void Re() { m_TargetPosition = {}; }
};

}  // namespace ProjectNembra
