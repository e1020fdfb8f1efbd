#pragma once
// What the claws and the ice spear share: finding the nearest thing to strike, rolling a hit's
// damage and critical, and the skills that follow a landed hit (vampirism, mint freeze,
// ricochet). Each weapon keeps its own numbers: how much a hit heals, where its effects go and
// who on the struck object takes the damage.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class SceneObject;
}

namespace game {

namespace strike {

inline constexpr float kHitEffectLifetime = 0.41f;      // seconds
inline constexpr float kCritEffectLifetime = 0.3f;      // seconds
inline constexpr float kRicochetLifetime = 2;           // seconds a melee ricochet bullet lives
inline constexpr int kRicochetCount = 3;
inline constexpr int kMintFreezeChance = 4;             // one in N

// The nearest object tagged "Enemy", then "Boss", then "Destructible" strictly closer than
// `radius` in the plane; the first found keeps a tie. Null when none.
engine::SceneObject* FindClosestTarget(engine::Vec2 from, float radius, std::vector<engine::SceneObject*>& scratch);

// Whether this hit is critical: only with the critical skill active, one in criticalHitChance
// (the largest int means never; a chance below 1 counts as 1, so a run reset to 0 cannot ask
// for a draw from an empty range).
bool RollCritical();

// A melee hit's damage: uniform in [minDamage, maxDamage], raised by the flat damage bonus the
// damage skills give (the shot skills' split is the Fireball's trade, not the melee weapons'),
// then the critical roll. At least 1.
int RollDamage(int minDamage, int maxDamage, bool& critical);

// The skills after a landed hit on `struck`: heals the hero by `heal` with vampirism, a one in
// four mint freeze, three ricochet bullets at the target (each gone after 2 seconds).
void FollowUp(engine::SceneObject& struck, engine::SceneObject* source, int heal, const engine::ObjectTemplate& ricochet);

void SpawnEffect(const engine::ObjectTemplate& effect, engine::Vec3 at, float lifetime);

}  // namespace strike

}  // namespace game
