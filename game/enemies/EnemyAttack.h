#pragma once
// The ground enemy's attack: in reach (attackRange) and off cooldown it stops, sets the
// animation's "AttackTrigger" and freezes for freezeTimeAfterAttack; the blow itself lands at
// the clip's hit frame (OnAttack) on whatever the enemy targets, through its Damageable, even
// if the target stepped away during the swing.
#include "engine/core/Component.h"

namespace game {

class EnemyController;

class EnemyAttack : public engine::Component {
public:
    // Whether the tick should swing now (in reach and off cooldown).
    bool Ready(float distance) const;
    void Attack();
    void OnAttack();

    // The controller hands itself over when it wakes.
    void Bind(EnemyController& enemy);

private:
    EnemyController* enemy_ = nullptr;
};

}  // namespace game
