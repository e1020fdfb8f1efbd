#pragma once
// How the hero's own attacks (the lightning strike and the hyper dash) reach whatever they
// hit. Enemies and bosses live in their own subsystems; each registers a receiver here that
// looks for its component on the collider (or its parents) and applies the damage:
//
//   HeroDamageRoutes::AddEnemyReceiver([](engine::Collider2D& c, int damage) {
//       auto* enemy = c.GetComponentInParent<EnemyController>();
//       if (!enemy) return false;
//       enemy->TakeDamage(damage);
//       return true;
//   });
//
// Receivers are tried in the order they were added: the ground enemy before the flying one,
// and the bosses in their own order.
#include <vector>

namespace engine {
class Collider2D;
}

namespace game {

class HeroDamageRoutes {
public:
    // Returns whether the collider belonged to a receiver of this kind (and was damaged).
    using Receiver = bool (*)(engine::Collider2D& target, int damage);

    // Adding the same receiver twice keeps one.
    static void AddEnemyReceiver(Receiver receiver);
    static void AddBossReceiver(Receiver receiver);
    static void RemoveReceiver(Receiver receiver);

    // The first enemy receiver that takes the collider; false when none does.
    static bool DamageEnemy(engine::Collider2D& target, int damage);
    // Every boss receiver that takes the collider; false when none does.
    static bool DamageEveryBoss(engine::Collider2D& target, int damage);
    // The first boss receiver that takes the collider.
    static bool DamageFirstBoss(engine::Collider2D& target, int damage);

private:
    static std::vector<Receiver>& Enemies();
    static std::vector<Receiver>& Bosses();
};

}  // namespace game
