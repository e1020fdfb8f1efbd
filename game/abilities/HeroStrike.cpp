/*
 * Finds a target, turns a weapon's damage range into one hit and applies the skills that follow
 * it. Nothing is kept between calls: skills, bonus and multiplier are read from the stats store
 * each time, so a change counts from the next hit. The weapon itself deals the damage between
 * RollDamage and FollowUp.
 */
#include "game/abilities/HeroStrike.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/core/Damageable.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/AbilitySkill.h"
#include "game/skills/VampirismSkill.h"

namespace game::strike {

engine::SceneObject* FindClosestTarget(engine::Vec2 from, float radius, std::vector<engine::SceneObject*>& scratch) {
    static constexpr std::string_view kTags[3] = {"Enemy", "Boss", "Destructible"};
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    engine::SceneObject* best = nullptr;
    // Starting at the radius lets one comparison test both reach and nearness. With radius 5, a
    // thing at exactly 5 is passed over; an enemy at 3 then beats a boss at 3 but loses to one at
    // 2.9.
    float bestDistance = radius;
    for (std::string_view tag : kTags) {
        e->FindGameObjectsWithTag(tag, scratch);
        for (engine::SceneObject* o : scratch) {
            const float d = engine::Vec2::Distance(from, o->GetTransform().Position().xy());
            if (d < bestDistance) {
                bestDistance = d;
                best = o;
            }
        }
    }
    return best;
}

bool RollCritical() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats || !stats->IsCriticalDamageSkillActive()) return false;
    const int chance = std::max(1, stats->criticalHitChance);
    // The largest int is ruled out first, because chance + 1 would overflow. The upper end is
    // exclusive: a chance of 4 draws from 1 to 4.
    return chance != INT_MAX && engine::Random::Range(1, chance + 1) == 1;
}

int RollDamage(int minDamage, int maxDamage, bool& critical) {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    const int low = std::max(1, minDamage);
    // A maximum below the minimum is lifted to it, so 5 and 3 give 5.
    int damage = engine::Random::Range(low, std::max(low, maxDamage) + 1);
    // Halves round to the even number by default: 10 with a bonus of 0.25 is 12.5 and becomes 12.
    // A critical multiplier of 2 then works on the rounded 12 and gives 24.
    if (stats && stats->damageBonus > 0)
        damage = static_cast<int>(std::nearbyint(static_cast<float>(damage) * (1 + stats->damageBonus)));
    critical = RollCritical();
    if (critical && stats) damage = static_cast<int>(std::nearbyint(stats->criticalDamageMultiplier * static_cast<float>(damage)));
    return std::max(1, damage);
}

void FollowUp(engine::SceneObject& struck, engine::SceneObject* source, int heal, const engine::ObjectTemplate& ricochet) {
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return;
    if (stats->vampirismSkill() && stats->vampirismSkill()->IsActive()) stats->RestoreHealth(heal);
    if (stats->mintSkill() && stats->mintSkill()->IsActive() && engine::Random::Range(1, kMintFreezeChance + 1) == 1)
        DealHit(struck, {.source = source, .status = StatusKind::MintFreeze});
    if (stats->IsRicochetSkillActive() && ricochet) {
        const engine::Vec3 at = struck.GetTransform().Position();
        for (int i = 0; i < kRicochetCount; ++i)
            if (engine::SceneObject* b = engine::Instantiate(ricochet, at, 0)) engine::Destroy(b, kRicochetLifetime);
    }
}

void SpawnEffect(const engine::ObjectTemplate& effect, engine::Vec3 at, float lifetime) {
    if (!effect) return;
    if (engine::SceneObject* o = engine::Instantiate(effect, at, 0)) engine::Destroy(o, lifetime);
}

}  // namespace game::strike
