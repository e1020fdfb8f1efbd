/*
 * Simulates a pool of short-lived particles on the CPU, capped at a maximum count. Awake seeds the
 * random stream and may start playback; each Update ages and moves the live particles, then turns
 * elapsed time into new ones through EmitOne. Emit adds a burst through the same path, whether
 * playing or not. Stopping ends timed emission only, so particles already alive finish their
 * lives.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCache.h"

namespace engine::render {
namespace {
// Particles draw from their own stream, so effects never shift the game's seeded random draws.
std::uint32_t NextSeed() {
    static std::uint32_t counter = 0x9E3779B9u;
    counter = counter * 1664525u + 1013904223u;
    // The low bit keeps the seed nonzero: the xorshift in Random01 would stay at zero forever.
    return counter | 1u;
}
}  // namespace

void ParticleSystem::SetMaxParticles(int max) {
    maxParticles_ = std::max(max, 0);
    // Lowering the limit drops the particles at the end of the list at once.
    if (static_cast<int>(particles_.size()) > maxParticles_) particles_.resize(static_cast<size_t>(maxParticles_));
    particles_.reserve(static_cast<size_t>(maxParticles_));
}

float ParticleSystem::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
    rng_ = NextSeed();
    particles_.reserve(static_cast<size_t>(maxParticles_));
    if (!sprite_) sprite_ = SpriteCache::SoftDot();
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { Object().GetEngine().GetOrCreateSystem<RenderSystem>().Register(this); }
void ParticleSystem::OnDisable() {
    if (auto* rs = Object().GetEngine().FindSystem<RenderSystem>()) rs->Unregister(this);
}

void ParticleSystem::OnReuse() {
    // What a new emitter does when it wakes: no particles, a seed of its own, playing anew.
    particles_.clear();
    // Must come before Play, which does nothing while playing and would leave the old play time
    // and accumulator in place.
    playing_ = false;
    rng_ = NextSeed();
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (!playing_) {
        playing_ = true;
        playTime_ = 0;
        emitAccumulator_ = 0;
    }
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    Particle p{};
    // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105
    // degrees.
    const float angle = (direction + (Random01() - 0.5f) * spread) * math::Deg2Rad;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const float speed = startSpeed * (1 - speedVariation * Random01());
    Vec2 offset{};
    if (shapeRadius > 0) {
        // The square root spreads points evenly over the disc; without it they would crowd the
        // centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
        const float a = Random01() * 2 * math::Pi, r = shapeRadius * std::sqrt(Random01());
        offset = {std::cos(a) * r, std::sin(a) * r};
    }
    // World particles take the emitter's position and rotation once, at birth, and then move
    // independently of it; local ones are transformed in WorldPosition and so follow it.
    if (simulationSpace == Space::World) {
        const Transform& t = GetTransform();
        p.position = t.Position().xy() + offset;
        p.velocity = math::Rotate(dir, t.Rotation()) * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    p.rotation = startRotation + (Random01() * 2 - 1) * rotationVariation;
    p.angularVelocity = angularSpeed;
    p.size = startSize * (1 - sizeVariation * Random01());
    // The floor keeps the lifetime above zero even when the variation takes all of it away.
    p.lifetime = std::max(startLifetime * (1 - lifetimeVariation * Random01()), 1e-3f);
    p.age = 0;
    p.color = startColor;
    particles_.push_back(p);
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == Space::World) return p.position;
    const Transform& t = GetTransform();
    return t.TransformPoint(p.position);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    // Age and move, removing the dead by swapping with the last (order does not matter).
    const float damp = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1.0f;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            // No step forward here: the particle just moved into this slot still needs its own
            // update.
            continue;
        }
        // With drag 2 and a step of 0.1 s the velocity keeps 0.8 of itself; long steps stop at
        // zero rather than reverse it.
        p.velocity *= damp;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    if (!playing_) return;
    playTime_ += dt;
    // The step that reaches the duration emits nothing.
    if (!looping && playTime_ >= duration) {
        playing_ = false;
        return;
    }
    // Fractions carry over between frames: a rate of 10 over 0.25 s adds 2.5, emitting two and
    // keeping 0.5. These particles first age and move in the next Update.
    emitAccumulator_ += emissionRate * dt;
    while (emitAccumulator_ >= 1) {
        emitAccumulator_ -= 1;
        EmitOne();
    }
}

}  // namespace engine::render
