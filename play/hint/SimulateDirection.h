#pragma once
// The hint for a player who pulls with one satellite: on every even frame of a live attempt
// it finds where the level's route goes on from the player, looks through the resting
// satellites in the player's order for the first whose angle, averaged with the pulling
// satellite's, lies within AngleTolerance of that route direction, and draws a line with
// an arrow from the centre along that averaged direction in the satellite's colour. Its
// listeners hear every even frame whether a satellite is suggested and where it is.
//
// Two satellites opposite each other have no average direction; such a pair suggests
// nothing. The three glides of the line's ends and the arrow are tied to the line's
// object and die when it is switched off.
#include <functional>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class BezierSpline;
class LineRenderer;
class Object;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class SimulateDirection : public engine::Component {
public:
    using ArrowDelegate = std::function<void(bool IsArrowVisible, engine::Vec3 Position)>;

    float TweenTime = 0.3f;
    engine::Handle<engine::BezierSpline> bezierSpline;
    float nextPointDistance = 8;
    float AngleTolerance = 25;
    engine::Handle<engine::Object> ArrowLineObject;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::SpriteRenderer> arrowSprite;
    float playerLineOffset = 2;
    float targetLineOffset = 1;
    float arrowOffset = 1;
    engine::Handle<engine::Object> playerObject;
    engine::Vec2 nextPoint;
    engine::Vec2 nearestPoint;
    float normalizedT = -1;
    engine::Vec3 playerSurfacePoint;
    engine::Vec3 targetSurfacePoint;
    engine::Vec3 arrowSurfacePoint;
    engine::Vec2 arrowRotation;
    engine::Vec2 dirNext;
    float angleToNext = 0;
    float selectedAngle = 0;
    float MinDegree = 0;
    float MaxDegree = 0;
    float averageAngle = 0;
    engine::Vec3 targetPoint;
    bool HasOneToArrow = false;
    engine::Vec2 HasDir;
    engine::Event<bool, engine::Vec3> Listener;
    engine::TweenRef pos0, pos1, pos2;

    static constexpr float kAimDistance = 12.5f;

    void FindNearestPoint(engine::Vec3 playerPosition);
    void GetNextPoint(float t);
    float SelectedAngle() const;
    // The hint update of one frame.
    void Step();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    // The line object off, its glides killed with it.
    void HideLine();
    void Glide(engine::TweenRef& tween, int point, engine::Vec3 to);
};

}  // namespace ProjectNembra
