/*
 * Keeps a list of the enemies inside the trigger, each with its own timer, so their repeat hits
 * need not fall together. The enter callback adds an entry and hits at once, the exit callback
 * removes it, and Update prunes the list before it advances the timers. Both ways to a hit end in
 * ApplyDamage.
 */
#include "game/abilities/ShadowAttack.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Damageable.h"

namespace game {
namespace {
// An enemy without a Damageable counts as still there; only an empty reference or a dead
// Damageable is gone.
bool Gone(const engine::Ref<engine::SceneObject>& enemy) {
    if (!enemy) return true;
    const Damageable* d = enemy->GetComponent<Damageable>();
    return d && d->IsDead();
}
}  // namespace

void ShadowAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Enemy")) return;
    engine::SceneObject* enemy = &other.Object();
    const auto listed = [enemy](const Listed& l) { return l.enemy.Get() == enemy; };
    // A repeated enter for a listed enemy is ignored, or it would get an extra hit and a second
    // timer.
    if (std::any_of(enemiesInRange_.begin(), enemiesInRange_.end(), listed)) return;
    enemiesInRange_.push_back({enemy, 0});
    ApplyDamage(*enemy);
}

void ShadowAttack::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Enemy")) return;
    engine::SceneObject* enemy = &other.Object();
    std::erase_if(enemiesInRange_, [enemy](const Listed& l) { return l.enemy.Get() == enemy; });
}

void ShadowAttack::Update() {
    // A destroyed or dying enemy leaves no exit behind: drop it here, never hit it again.
    std::erase_if(enemiesInRange_, [](const Listed& l) { return Gone(l.enemy); });
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < enemiesInRange_.size(); ++i) {
        Listed& l = enemiesInRange_[i];
        l.seconds += dt;
        if (l.seconds >= damageInterval) {
            // Time past the interval is dropped: with frames of 0.4 s and an interval of 1.5, hits
            // come every 1.6 s.
            l.seconds = 0;
            ApplyDamage(*l.enemy);
        }
    }
}

void ShadowAttack::ApplyDamage(engine::SceneObject& enemy) {
    DealHit(enemy, {.amount = damage, .source = &Object()});
    if (!hitEffect) return;
    if (engine::SceneObject* fx = engine::Instantiate(hitEffect, enemy.GetTransform().Position(), 0)) engine::Destroy(fx, kHitEffectLifetime);
}

}  // namespace game
