/*
 * Moves particles through birth, ageing and drawing. Update scales the frame time and hands it to
 * Simulate, which ages and removes old particles first and then emits new ones, so a newborn is
 * not moved until the next step. Timed emission, bursts and direct Emit calls all end in EmitOne,
 * which enforces the particle limit. emitting_ says whether new particles are due, while playing_
 * stays set until the last one has died. World-space particles take the object's transform at
 * birth, local ones at each draw.
 */
#include "engine/video/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/video/Image.h"
#include "engine/video/Sprite.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

const std::shared_ptr<Sprite>& DefaultParticleSprite() {
    // Built on first use and shared by every system without a sprite; a static local is
    // initialised once even when several threads draw.
    static const std::shared_ptr<Sprite> sprite = Sprite::Glow(64, 0.55f, 64.0f);
    return sprite;
}
}  // namespace

Color MinMaxGradient::Evaluate(float systemTime01, float random01) const {
    switch (mode) {
        case Mode::Color: return colorMin;
        case Mode::TwoColors: return Color::Lerp(colorMin, colorMax, random01);
        case Mode::Gradient: return gradient.Evaluate(systemTime01);
        case Mode::RandomColor: return gradient.Evaluate(random01);
    }
    return colorMin;
}

ParticleSystem::ParticleSystem() { SetBlendMode(BlendMode::Alpha); }

void ParticleSystem::Start() {
    if (playOnAwake_) Play();
}

void ParticleSystem::OnEnable() {
    // Before Start has run this does nothing, leaving the first Play to Start.
    if (playOnAwake_ && HasStarted()) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
    time_ = 0;
}

void ParticleSystem::Update() {
    if (!playing_ && particles_.empty()) return;
    const float dt = (unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * simulationSpeed_;
    Simulate(dt);
}

void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        // A paused system resumes here with its time, fractional emission and particles intact.
        if (playing_) return;
    }
    if (!playing_ || !emitting_) {
        time_ = 0;
        emitDebt_ = 0;
        finishedCycle_ = false;
        // Bursts at time 0 go off at once.
        playing_ = true;
        emitting_ = true;
        RunBursts(-1.0f, 0.0f);
    }
}

void ParticleSystem::Stop(bool clearParticles) {
    emitting_ = false;
    paused_ = false;
    if (clearParticles) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    Particle p;
    Vec2 pos, dir;
    if (shape_ == ParticleShape::Circle) {
        const float ang = Random::Range(0.0f, 360.0f);
        dir = Vec2::FromAngleDeg(ang);
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        const float r = emitFromEdge_ ? shapeRadius_ : shapeRadius_ * std::sqrt(Random::Value());
        pos = dir * r;
    } else {
        pos = {Random::Range(-shapeRadius_, shapeRadius_), 0.0f};
        dir = Vec2::FromAngleDeg(90.0f + Random::Range(-shapeAngle_, shapeAngle_));
    }
    const float speed = startSpeed_.Evaluate(Random::Value());
    // The floor keeps the age / lifetime division in Draw away from zero.
    p.lifetime = std::max(1e-3f, startLifetime_.Evaluate(Random::Value()));
    p.size = std::max(0.0f, startSize_.Evaluate(Random::Value()));
    p.rotation = startRotation_.Evaluate(Random::Value());
    p.color = startColor_.Evaluate(duration_ > 0 ? time_ / duration_ : 0.0f, Random::Value());
    if (space_ == ParticleSimulationSpace::World) {
        const Affine2 m = LocalToWorld();
        p.position = m.Apply(pos);
        // Normalizing keeps the object's scale out of the speed.
        p.velocity = m.ApplyVector(dir).Normalized() * speed;
        p.size *= m.MeanScale();
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::RunBursts(float from, float to) {
    // Bursts whose moments fall in (from, to].
    for (const ParticleBurst& b : bursts_)
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            const float t = b.time + c * b.interval;
            // The open lower end stops a burst on a step boundary from firing twice; passing -1 as
            // from lets one at time 0 fire.
            if (t > from && t <= to) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || !(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity_ * kGravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    if (playing_ && emitting_) {
        float from = time_;
        float remaining = dt;
        // Walk cycle by cycle so that a long step still fires each cycle's bursts.
        while (remaining > 0) {
            const float step = std::min(remaining, duration_ - from);
            const float to = from + step;
            // Fractions carry over: at rate 10 and steps of 0.016 s the debt grows by 0.16, so the
            // seventh step reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += rateOverTime_ * step;
            const int n = static_cast<int>(emitDebt_);
            emitDebt_ -= n;
            Emit(n);
            RunBursts(from, to);
            remaining -= step;
            if (to >= duration_) {
                if (!looping_) {
                    emitting_ = false;
                    time_ = duration_;
                    break;
                }
                from = 0;
                // With duration 5, time 4.9 and dt 0.3, the first pass covers 0.1, this fires the
                // new cycle's time 0 bursts, and the second pass ends at 0.2.
                RunBursts(-1.0f, 0.0f);
            } else {
                from = to;
            }
            time_ = from;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(Canvas& canvas) {
    if (particles_.empty()) return;
    const std::shared_ptr<Sprite>& sprite = sprite_ ? sprite_ : DefaultParticleSprite();
    if (!sprite->Texture()) return;
    const Image& image = *sprite->Texture();
    const Color tint = MaterialTint();
    const bool local = space_ == ParticleSimulationSpace::Local;
    const Affine2 m = local ? LocalToWorld() : Affine2{};
    const float sizeScale = local ? m.MeanScale() : 1.0f;
    ImageDrawOptions options;
    options.source = sprite->TextureRect();
    canvas.SetBlendMode(GetBlendMode());
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        Color c = p.color * tint;
        if (colorOverLifetimeEnabled_) c = c * colorOverLifetime_.Evaluate(t);
        if (c.a <= 0.002f) continue;
        const float size = p.size * sizeScale * mathf::Lerp(sizeAtStart_, sizeAtEnd_, t);
        if (size <= 0) continue;
        const Vec2 pos = local ? m.Apply(p.position) : p.position;
        options.tint = c;
        Affine2 quad = Affine2::Translate(pos);
        if (p.rotation != 0) quad = quad * Affine2::Rotate(p.rotation);
        // Shifting back by half the size puts the centre on the position, so rotation turns about
        // it: size 2 spans -1 to 1.
        quad = quad * Affine2{size, 0, 0, size, -0.5f * size, -0.5f * size};
        canvas.DrawImage(image, quad, options);
    }
}

}  // namespace engine
