/*
 * Keeps two process-wide lists of damage callbacks, one for enemies and one for bosses, and offers
 * a hit collider to them in the order they were added.
 */
#include "game/player/HeroDamageRoutes.h"

#include <algorithm>

namespace game {
namespace {
// A null receiver is dropped here, so the loops below can call each entry unchecked.
void AddOnce(std::vector<HeroDamageRoutes::Receiver>& list, HeroDamageRoutes::Receiver r) {
    if (r && std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}
}  // namespace

// Made on first use, so even a registration during static initialisation finds a built list.
std::vector<HeroDamageRoutes::Receiver>& HeroDamageRoutes::Enemies() {
    static std::vector<Receiver> receivers;
    return receivers;
}

std::vector<HeroDamageRoutes::Receiver>& HeroDamageRoutes::Bosses() {
    static std::vector<Receiver> receivers;
    return receivers;
}

void HeroDamageRoutes::AddEnemyReceiver(Receiver receiver) { AddOnce(Enemies(), receiver); }
void HeroDamageRoutes::AddBossReceiver(Receiver receiver) { AddOnce(Bosses(), receiver); }

void HeroDamageRoutes::RemoveReceiver(Receiver receiver) {
    std::erase(Enemies(), receiver);
    std::erase(Bosses(), receiver);
}

bool HeroDamageRoutes::DamageEnemy(engine::Collider2D& target, int damage) {
    for (Receiver r : Enemies())
        if (r(target, damage)) return true;
    return false;
}

bool HeroDamageRoutes::DamageEveryBoss(engine::Collider2D& target, int damage) {
    bool any = false;
    // The call stands before ||, so each boss receiver runs even after one has returned true.
    for (Receiver r : Bosses()) any = r(target, damage) || any;
    return any;
}

bool HeroDamageRoutes::DamageFirstBoss(engine::Collider2D& target, int damage) {
    for (Receiver r : Bosses())
        if (r(target, damage)) return true;
    return false;
}

}  // namespace game
