/*
 * Burns ground enemies near the shield and now and then strikes a random few in a circle of its
 * own. Update runs the aura first (circle query, cooldown lookup, ApplyDamage), then SunHit when
 * it is due. Both refill scratch_, so SunHit must stay outside the loop that walks it.
 */
#include "game/abilities/SunShield.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyController.h"

namespace game {
namespace {
void SpawnAt(const engine::ObjectTemplate& effect, engine::Vec3 at, float lifetime) {
    if (!effect) return;
    if (engine::SceneObject* o = engine::Instantiate(effect, at, 0)) engine::Destroy(o, lifetime);
}
}  // namespace

void SunShield::Update() {
    const engine::Vec3 p = GetTransform().Position();
    const engine::Vec2 centre{p.x, p.y + yOffset};
    const float now = engine::Time::time();
    // Forget enemies that are gone, so the record stays as small as the fight.
    std::erase_if(enemiesHit_, [](const LastHit& h) { return !h.enemy; });

    engine::Physics2D::OverlapCircleAll(centre, radius, engine::Physics2D::kDefaultRaycastLayers, scratch_);
    for (engine::Collider2D* c : scratch_) {
        if (!c->CompareTag("Enemy")) continue;
        engine::SceneObject& enemy = c->Object();
        auto it = std::find_if(enemiesHit_.begin(), enemiesHit_.end(), [&](const LastHit& h) { return h.enemy.Get() == &enemy; });
        // With a cooldown of 5, a hit at 10 s blocks 14.9 s and lets 15 s through. A second
        // collider on the same object finds a difference of 0 and is skipped too.
        if (it != enemiesHit_.end() && now - it->time < damageCooldown) continue;
        // Tested before the record is written, so an enemy without this controller takes no entry
        // in enemiesHit_.
        if (!enemy.GetComponentInParent<EnemyController>()) continue;  // ground enemies only
        if (it != enemiesHit_.end()) it->time = now;
        else enemiesHit_.push_back({&enemy, now});
        ApplyDamage(enemy);
    }

    if (now >= nextSunHitTime) {
        SunHit();
        // Counted from this frame, not the due time: a strike due at 5 s but run at 5.02 s puts
        // the next at 10.02 s.
        nextSunHitTime = now + sunHitCooldown;
    }
}

void SunShield::ApplyDamage(engine::SceneObject& enemy) {
    auto* ground = enemy.GetComponentInParent<EnemyController>();
    if (!ground || ground->IsDead()) return;
    DealHit(ground->Object(), {.amount = damageAmount, .source = &Object()});
    SpawnAt(damageEffect, enemy.GetTransform().Position(), kDamageEffectLifetime);
}

void SunShield::SunHit() {
    const engine::Vec3 p = GetTransform().Position();
    engine::Physics2D::OverlapCircleAll({p.x, p.y + yOffset}, sunHitRadius, engine::Physics2D::kDefaultRaycastLayers, scratch_);
    listed_.clear();
    for (engine::Collider2D* c : scratch_)
        if (c->CompareTag("Enemy")) listed_.push_back(&c->Object());
    // Drawn without replacement among the listed entries.
    const int count = std::min(kSunHitTargets, static_cast<int>(listed_.size()));
    for (int i = 0; i < count; ++i) {
        // Slots below i are already drawn. With three entries, the first pick is from 0 to 2, the
        // second from 1 to 2.
        const int pick = engine::Random::Range(i, static_cast<int>(listed_.size()));
        std::swap(listed_[static_cast<size_t>(i)], listed_[static_cast<size_t>(pick)]);
        engine::SceneObject* enemy = listed_[static_cast<size_t>(i)];
        auto* ground = enemy->GetComponentInParent<EnemyController>();
        // A dead entry still uses up its draw.
        if (!ground || ground->IsDead()) continue;
        DealHit(ground->Object(), {.amount = kSunHitDamage, .source = &Object()});
        const engine::Vec3 at = enemy->GetTransform().Position();
        SpawnAt(sunHitEffect, {at.x, at.y + kSunHitEffectRise, at.z}, kSunHitEffectLifetime);
    }
}

}  // namespace game
