#pragma once
// Drifting spores: after initialDelay and then every spawnInterval seconds the manager lets a
// spore out at its spawn point in a random direction; the spore drifts slowly, bouncing off
// the edges of the movement bounds. A spore that reaches the hero sticks to it: the hero's
// controls are inverted (for the hero's own set time), the level's veil comes over the screen, and after
// attachedDuration the spore fades out over fadeDuration. A free spore fades at the end of
// its lifetime. The glowing cloud is visible long before it arrives.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class Transform;
namespace render {
class ParticleSystem;
}
}  // namespace engine

namespace game {

class SporesManager : public engine::Component {
public:
    engine::ObjectTemplate sporePrefab;
    engine::Ref<engine::SceneObject> spawnPoint;
    engine::Ref<engine::Collider2D> movementBounds;
    float spawnInterval = 10;  // seconds
    float initialDelay = 5;    // seconds

    void Start() override;
    // Lets one spore out now; false (and a warning) when something it needs is missing.
    bool Release();

private:
    engine::Routine Run();
};

class Spore : public engine::Component {
public:
    float speed = 2;              // world units per second
    float lifetime = 10;          // seconds free
    float attachedDuration = 5;   // seconds on the hero
    float fadeDuration = 1;       // seconds
    engine::Ref<engine::render::ParticleSystem> particles;  // own

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Initialize(engine::Vec2 initialDirection, engine::Collider2D* bounds);

    bool IsAttachedToPlayer() const { return isAttachedToPlayer_; }
    engine::Vec2 Direction() const { return direction_; }

private:
    engine::Routine FadeIn();
    engine::Routine FadeOutAndRemove(float after);
    void SetAlpha(float a);
    engine::Vec2 direction_{};
    engine::Ref<engine::Collider2D> bounds_;
    float baseAlpha_ = 1;
    float age_ = 0;
    bool isAttachedToPlayer_ = false;
    bool isDestroyed_ = false;
};

}  // namespace game
