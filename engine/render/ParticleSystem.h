#pragma once
// A pooled particle emitter. Particles are simulated in game time (they freeze at time scale 0)
// whether or not anything is drawn, so headless runs and tests see the same state. Nothing is
// allocated once the pool of MaxParticles has been reserved.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine::render {

class ParticleSystem : public Component {
public:
    enum class Space { Local, World };

    struct Particle {
        Vec2 position;      // world units; relative to the emitter in local space
        Vec2 velocity;      // world units per second
        float rotation;     // radians
        float angularVelocity;  // radians per second
        float size;         // world units
        float age, lifetime;    // seconds
        Color color;
    };

    // Tuning, read at each emission.
    float emissionRate = 10;        // particles per second while playing
    float startLifetime = 1;        // seconds
    float lifetimeVariation = 0;    // 0..1: each lifetime is scaled by 1 - variation*random
    float startSpeed = 2;           // world units per second
    float speedVariation = 0;       // 0..1, as above
    float startSize = 0.2f;         // world units
    float sizeVariation = 0;        // 0..1, as above
    float endSizeFactor = 1;        // size at the end of life, as a factor of the start size
    Color startColor = Color::White();
    float endAlphaFactor = 1;       // alpha at the end of life, as a factor of the start alpha
    float startRotation = 0;        // radians
    float rotationVariation = 0;    // radians either side of startRotation
    float angularSpeed = 0;         // radians per second
    float direction = 90;           // degrees: the centre of the emission cone (90 = up)
    float spread = 360;             // degrees: the cone's full width (360 = every direction)
    float shapeRadius = 0;          // world units: particles start within this circle
    float drag = 0;                 // per second: velocity loses this fraction each second
    float duration = 5;             // seconds of emission when not looping
    bool looping = true;
    bool playOnAwake = true;
    Space simulationSpace = Space::Local;

    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int max);

    void Play();
    // Ends emission; living particles finish their lives.
    void Stop();
    // Removes every living particle.
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Picture of every particle; a soft round dot unless set.
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int v) { sortingLayer_ = v; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v; }

    // World position of a particle.
    Vec2 WorldPosition(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReuse() override;
    void Update() override;

private:
    friend class RenderSystem;
    float Random01();
    void EmitOne();

    std::vector<Particle> particles_;
    int maxParticles_ = 1000;
    bool playing_ = false;
    float emitAccumulator_ = 0;
    float playTime_ = 0;
    std::uint32_t rng_;
    Sprite sprite_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    int renderSlot_ = -1;
};

}  // namespace engine::render
