#pragma once
// The adult and demon dogs' shot: flies straight for lifeTime seconds, biting every ground
// enemy it passes through (collisionDamage, once per touch), then explodes, hurting every
// ground enemy within explosionRadius. Flying enemies are not hurt by it.
//
// The template gives it a kinematic Body2D and a trigger collider.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class DogShot : public engine::Component {
public:
    float speed = 11;            // world units per second
    float lifeTime = 0.5f;       // seconds of game time before it explodes
    int collisionDamage = 5;
    int explosionDamage = 10;
    float explosionRadius = 3;   // world units
    std::uint32_t enemyLayer = 0;  // layer mask of the explosion
    engine::ObjectTemplate explosionEffect;  // removed after kExplosionEffectLifetime

    engine::Vec2 direction{};    // unit, or zero

    static constexpr float kExplosionEffectLifetime = 0.6f;  // seconds

    // Normalises the direction (zero when it is 1e-5 long or less) and faces the shot along it.
    void SetDirection(engine::Vec2 newDirection);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine ExplodeLater();
    void Explode();
    std::vector<engine::Collider2D*> scratch_;
};

// Creates the shot at the muzzle with its rotation, flying right when facing (the dog's x
// scale) is positive, else left.
void FireDogShot(const engine::ObjectTemplate& shot, const engine::Transform& muzzle, float facing);

}  // namespace game
