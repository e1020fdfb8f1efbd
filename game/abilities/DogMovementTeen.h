#pragma once
// The teen dog: bites, and every aoeAttackCooldown seconds (the first initialAoeDelay seconds
// after it appears) blasts every ground or flying enemy within aoeRadius, target or not.
#include "engine/core/ObjectTemplate.h"
#include "game/abilities/BiteDog.h"

namespace game {

class DogMovementTeen : public BiteDog {
public:
    DogMovementTeen() {
        lifetime = 40;
        attackCooldown = 1;
    }

    float aoeAttackCooldown = 5;  // seconds between blasts
    float aoeRadius = 2;          // world units
    int aoeDamage = 3;
    float initialAoeDelay = 3;    // seconds after creation
    float lastAoeAttackTime = 0;  // game time of the last blast
    engine::ObjectTemplate blastEffect;  // removed after kBlastEffectLifetime

    static constexpr float kBlastEffectLifetime = 0.32f;  // seconds

    void Start() override;
    void AoeAttack();

private:
    engine::Routine Blasts();
    std::vector<engine::Collider2D*> blastScratch_;
};

}  // namespace game
