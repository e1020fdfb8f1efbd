#pragma once
// Something besides the hero that ground enemies chase and hit: the hero's shadow clone
// derives from it (next to engine::Component) and takes the enemy's attack here.
namespace game {

class EnemyAttackable {
public:
    virtual ~EnemyAttackable() = default;
    virtual void TakeDamage(int damage) = 0;
};

}  // namespace game
