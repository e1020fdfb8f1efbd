#pragma once
// Ridorere's web ball: flies straight along the direction it was given (along +x when it was
// never given one), hurts the hero or a shadow clone it touches, breaks on walls and rocks,
// and otherwise bursts at the end of a life drawn between minLifeTime and maxLifeTime. A
// burst splashes, hides the ball and, 0.4 s later, leaves a sticky web where it burst.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace game {

class RidorereBullet : public engine::Component {
public:
    static constexpr float kSplashSeconds = 0.5f;
    static constexpr float kWebDelaySeconds = 0.4f;  // from the burst to the web

    float speed = 10;  // world units per second
    int damage = 10;
    float minLifeTime = 1, maxLifeTime = 2;  // seconds
    engine::ObjectTemplate webPrefab, webSplashPrefab;
    engine::Ref<engine::render::ParticleSystem> trailParticles;
    float lifeTime = 0;                  // seconds, drawn on creation
    engine::Vec2 targetDirection{1, 0};  // unit
    float startTime = 0;                 // game time
    bool isDestroyed = false;
    bool isInitialized = false;

    // Once, by the shooter right after creating the ball.
    void Initialize(engine::Vec2 direction);
    // Splash, hide, then the web (once).
    void Burst();

    void Awake() override;
    void OnReuse() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Begin();
    engine::Routine LeaveWeb(engine::Vec3 at);

    engine::Ref<engine::render::SpriteRenderer> sprite_;
    engine::Ref<engine::Collider2D> collider_;
};

}  // namespace game
