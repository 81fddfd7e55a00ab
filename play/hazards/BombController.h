#pragma once
// A bomb. The centre entering its reach (half its radius) during an attempt arms it, once
// per loaded level: the fill runs 1.5 s, the reach's circle turns to the activation colour
// and fades out, the counter shows "3", "2", "1" over 4 s, the bomb explodes at 7 s, and at
// 8 s the attempt is lost when the centre is inside the reach then (leaving and coming back
// in makes it deadly again; the countdown goes on either way). A satellite touching the
// bomb does nothing. The timeline's tweens and calls are tied to the bomb, so they end with
// its level scene.
//
// StartIdle, called by the level attempt for every bomb when the play view is prepared,
// paints and resets the idle look; it does not disarm a bomb that was armed already.
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class CircleCollider2D;
class Material;
class Object;
class ParticleColorChanger;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class PlayerController;
class RingMesh;
class TweenAnimation;
class WorldText;

class BombController : public engine::Component {
public:
    static constexpr const char* kCenterTag = "Center";
    // The fill's end value and the timeline, in seconds from the arming.
    static constexpr float kFillEnd = 0.135f;
    static constexpr float kFillTime = 1.5f;
    static constexpr float kCountFrom = 3.5f;
    static constexpr float kCountTime = 4.0f;
    static constexpr float kExplodeAt = 7.0f;
    static constexpr float kKillAt = 8.0f;

    engine::Handle<engine::CircleCollider2D> activationCollider;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::Object> highLight;
    engine::Handle<engine::Object> bombMain;
    engine::Handle<WorldText> counterText;
    engine::Color highlightColor = engine::Color::White();
    engine::Color inverseColor = engine::Color::White();
    engine::Color activationColor = engine::Color::White();
    engine::Color explosionColor = engine::Color::White();
    std::vector<engine::Handle<engine::SpriteRenderer>> inverseColoredSprites;
    std::vector<engine::Handle<engine::SpriteRenderer>> activationColoredSprites;
    std::vector<engine::Handle<engine::SpriteRenderer>> highlightColoredSprites;
    engine::Handle<engine::SpriteRenderer> highLightSprite;
    engine::Handle<engine::SpriteRenderer> circleMesh;
    engine::Handle<TweenAnimation> circleAnimation;
    engine::Handle<RingMesh> ringMesh;
    float radius = 10;
    engine::Handle<engine::Object> explosion;
    engine::Handle<engine::ParticleSystem> explosionParticle;
    engine::Handle<engine::ParticleColorChanger> particleTint;
    bool isTriggered = false;
    bool CanKill = false;
    int val = 0;

    void StartIdle();
    void StopIdleAndLoad();
    // The fill sprite's material "_Cutoff" := amount; the fill is drawn that far.
    void SetFill(float amount);
    // The text the counter shows now.
    std::string CounterText() const;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool Live() const;
    void FillComplete();
    void FadeCircle();
    void CountDown();
    void Explode();
    void KillCheck();
    engine::Material* CircleMaterial() const;
    void SetCircleColor(engine::Color c);

    // The fill disc's full scale, taken when the bomb wakes.
    engine::Vec3 fillScale_{1, 1, 1};
};

}  // namespace ProjectNembra
