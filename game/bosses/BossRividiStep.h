#pragma once
// A burning footprint of Rividi's dash. Entering it costs the hero `damage` (not again within
// damageCooldown, and standing in it does no further harm) and pushes the hero away from it.
// It burns for `lifetime`, then fades out over fadeDuration and removes itself.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class BossRividiStep : public engine::Component {
public:
    static constexpr float kKnockbackSeconds = 0.5f;

    int damage = 10;
    float damageCooldown = 0.5f;  // seconds
    float lifetime = 5;           // seconds before the fade
    float fadeDuration = 2;       // seconds
    float knockbackForce = 100;   // impulse on the hero
    float lastDamageTime = -std::numeric_limits<float>::infinity();
    bool isFading = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Burn();
    engine::Color colour_ = engine::Color::White();
};

}  // namespace game
