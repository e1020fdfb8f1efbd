#pragma once
// The ground enemy's health and end: a hit shows its number, costs health, kills at 0 or less
// and starts the hit freeze (after a lethal hit too); a death counts a kill and removes the
// enemy 0.1 s later with a death effect and one crystal (none once the level is completed).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class EnemyController;

class EnemyLife : public engine::Component {
public:
    void TakeDamage(int damageAmount);
    void ShowDamagePopup(int damageAmount);
    // Damage-over-time ticks: straight off health, shown, no hit freeze.
    void TickDamage(int damageAmount);
    void Die();
    void DieWithEffect();
    void CreateCrystal(engine::Vec3 position);

    // The controller hands itself over when it wakes.
    void Bind(EnemyController& enemy);

private:
    void SpawnDeathEffect(engine::Vec3 position);
    engine::Routine DelayedDestroy(float delay);

    EnemyController* enemy_ = nullptr;
};

}  // namespace game
