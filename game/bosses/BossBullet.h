#pragma once
// Rividi's spit: flies straight at where the hero stood when it was made, hurts the hero it
// touches, and splashes wherever it ends (a hit or the end of its lifetime), hurting every
// hero within splashRadius. A direct hit inside the splash therefore costs the damage twice,
// and a miss still splashes where it ends.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine::render {
class ParticleSystem;
}

namespace game {

class BossBullet : public engine::Component {
public:
    static constexpr float kEffectSeconds = 0.4f;

    float speed = 90;     // world units per second
    int damage = 30;
    float lifetime = 1;   // seconds
    engine::ObjectTemplate hitEffect, splashEffect;
    std::uint32_t splashDamageMask = 0;  // "Player" when 0
    float splashRadius = 2;
    engine::Ref<engine::render::ParticleSystem> trailEffect;
    engine::Vec3 targetPosition{};
    engine::Vec3 direction{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Ends the flight: the trail stops, the splash hurts, the projectile goes (once).
    void Remove();

private:
    float age_ = 0;
    bool removed_ = false;
    std::vector<engine::Collider2D*> overlap_;
};

}  // namespace game
