#pragma once
// Sprites emitted over time and in bursts, each living for its lifetime with its own
// speed, size and colour. Simulated in Update on scaled time (or unscaled, when asked),
// with random draws from engine::Random, so a seeded run repeats exactly.
#include <memory>
#include <vector>

#include "engine/video/Gradient.h"
#include "engine/video/Renderer.h"

namespace engine {

class Sprite;

// A number that is either constant or drawn between two constants.
struct MinMaxCurve {
    float min = 0, max = 0;
    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant) : min(constant), max(constant) {}
    constexpr MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
    float Evaluate(float random01) const { return min + (max - min) * random01; }
};

// A start colour: one colour, a random mix of two, the gradient at the system's time, or a
// random point of the gradient.
struct MinMaxGradient {
    enum class Mode { Color, TwoColors, Gradient, RandomColor };
    Mode mode = Mode::Color;
    Color colorMin = Color::White(), colorMax = Color::White();
    engine::Gradient gradient;

    static MinMaxGradient Single(Color c) { return {Mode::Color, c, c, {}}; }
    static MinMaxGradient TwoColors(Color a, Color b) { return {Mode::TwoColors, a, b, {}}; }
    static MinMaxGradient OverTime(const engine::Gradient& g) { return {Mode::Gradient, {}, {}, g}; }
    static MinMaxGradient RandomColor(const engine::Gradient& g) { return {Mode::RandomColor, {}, {}, g}; }
    // systemTime01: the system's place in its duration; random01: a fresh draw.
    Color Evaluate(float systemTime01, float random01) const;
};

struct ParticleBurst {
    float time = 0;  // seconds after the start of each cycle of the system
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape {
    Circle,  // from the centre or (EmitFromEdge) the rim of a circle, moving outward
    Cone,    // from a circle, moving along the object's up direction within ShapeAngle
};

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec2 position, velocity;  // in the simulation space
        float age = 0, lifetime = 1, size = 1, rotation = 0;
        Color color = Color::White();
    };

    ParticleSystem();

    // ---- main (PlayOnAwake starts the system when its first frame begins)
    float Duration() const { return duration_; }
    void SetDuration(float s) { duration_ = std::max(0.05f, s); }
    bool Looping() const { return looping_; }
    void SetLooping(bool loop) { looping_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    const MinMaxCurve& StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(MinMaxCurve c) { startLifetime_ = c; }
    const MinMaxCurve& StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(MinMaxCurve c) { startSpeed_ = c; }
    const MinMaxCurve& StartSize() const { return startSize_; }
    void SetStartSize(MinMaxCurve c) { startSize_ = c; }
    const MinMaxCurve& StartRotation() const { return startRotation_; }  // degrees
    void SetStartRotation(MinMaxCurve c) { startRotation_ = c; }
    const MinMaxGradient& StartColor() const { return startColor_; }
    void SetStartColor(MinMaxGradient c) { startColor_ = std::move(c); }
    void SetStartColor(Color c) { startColor_ = MinMaxGradient::Single(c); }
    // World units per second squared, downward.
    float GravityModifier() const { return gravity_; }
    void SetGravityModifier(float g) { gravity_ = g; }
    float SimulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float s) { simulationSpeed_ = std::max(0.0f, s); }
    bool UseUnscaledTime() const { return unscaledTime_; }
    void SetUseUnscaledTime(bool on) { unscaledTime_ = on; }
    ParticleSimulationSpace SimulationSpace() const { return space_; }
    void SetSimulationSpace(ParticleSimulationSpace s) { space_ = s; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) { maxParticles_ = std::max(0, n); }

    // ---- emission
    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = std::max(0.0f, perSecond); }
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }

    // ---- shape
    ParticleShape Shape() const { return shape_; }
    void SetShape(ParticleShape s) { shape_ = s; }
    float ShapeRadius() const { return shapeRadius_; }
    void SetShapeRadius(float r) { shapeRadius_ = std::max(0.0f, r); }
    float ShapeAngle() const { return shapeAngle_; }  // cone half-angle, degrees
    void SetShapeAngle(float deg) { shapeAngle_ = deg; }
    bool EmitFromEdge() const { return emitFromEdge_; }
    void SetEmitFromEdge(bool edge) { emitFromEdge_ = edge; }

    // ---- over lifetime
    bool ColorOverLifetimeEnabled() const { return colorOverLifetimeEnabled_; }
    void SetColorOverLifetimeEnabled(bool on) { colorOverLifetimeEnabled_ = on; }
    const Gradient& ColorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(const Gradient& g) {
        colorOverLifetime_ = g;
        colorOverLifetimeEnabled_ = true;
    }
    // Size factor at birth and at death, linear between.
    float SizeAtStart() const { return sizeAtStart_; }
    float SizeAtEnd() const { return sizeAtEnd_; }
    void SetSizeOverLifetime(float atStart, float atEnd) {
        sizeAtStart_ = atStart;
        sizeAtEnd_ = atEnd;
    }

    // ---- look (a soft-edged white disc unless set)
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Frames of the texture-sheet animation, in order; kept for whoever animates them.
    const std::vector<std::shared_ptr<Sprite>>& TextureSheetSprites() const { return sheetSprites_; }
    void AddTextureSheetSprite(std::shared_ptr<Sprite> sprite) { sheetSprites_.push_back(std::move(sprite)); }

    // ---- control
    // Starts (or resumes) emitting; a stopped system starts its cycle again.
    void Play();
    // Stops emitting; the particles alive live out their lives unless cleared too.
    void Stop(bool clearParticles = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    // Emits count particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by dt seconds (already scaled by the caller).
    void Simulate(float dt);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return playing_ && !paused_ && emitting_; }
    bool IsPaused() const { return paused_; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float Time() const { return time_; }

    void Draw(Canvas& canvas) override;
    bool DrawsInParallel() const override { return true; }

protected:
    void Start() override;
    // Switching the object off clears the system; back on, it plays again when PlayOnAwake.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void RunBursts(float from, float to);

    float duration_ = 5.0f;
    bool looping_ = true, playOnAwake_ = true;
    MinMaxCurve startLifetime_{5.0f}, startSpeed_{5.0f}, startSize_{1.0f}, startRotation_{0.0f};
    MinMaxGradient startColor_;
    float gravity_ = 0, simulationSpeed_ = 1;
    bool unscaledTime_ = false;
    ParticleSimulationSpace space_ = ParticleSimulationSpace::Local;
    int maxParticles_ = 1000;
    float rateOverTime_ = 10;
    std::vector<ParticleBurst> bursts_;
    ParticleShape shape_ = ParticleShape::Circle;
    float shapeRadius_ = 0, shapeAngle_ = 25;
    bool emitFromEdge_ = false;
    bool colorOverLifetimeEnabled_ = false;
    Gradient colorOverLifetime_;
    float sizeAtStart_ = 1, sizeAtEnd_ = 1;
    std::shared_ptr<Sprite> sprite_;
    std::vector<std::shared_ptr<Sprite>> sheetSprites_;

    bool playing_ = false, emitting_ = false, paused_ = false, finishedCycle_ = false;
    float time_ = 0, emitDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
