/*
 * Runs a weapon's two timers. When the attack interval ends, the nearest target goes to the
 * subclass's Attack; when the honey shot is due, a bullet is made and announced through
 * onHoneyShot. Both search for their target anew, measuring from the weapon itself, while shots
 * start at SpawnPosition.
 */
#include "game/abilities/HeroGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/HeroStrike.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
float AttackInterval() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    return stats ? stats->GetAttackSpeed() : 1.0f;
}
}  // namespace

void HeroGun::Start() {
    timeBtwAttacks = startTimeBtwAttacks = AttackInterval();
    honeyShotTimer = honeyShotCooldown;
}

void HeroGun::Update() {
    const float dt = engine::Time::deltaTime();
    timeBtwAttacks -= dt;
    honeyShotTimer -= dt;
    // The interval is spent even when nobody is in reach: at 1 second, an enemy arriving 0.2
    // seconds after an empty attempt is attacked 0.8 seconds later.
    if (timeBtwAttacks <= 0) {
        if (engine::SceneObject* target = FindClosestEnemy()) Attack(*target);
        timeBtwAttacks = AttackInterval();
    }
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    // The timer also runs down while the skill is inactive, so a skill gained late fires at once.
    if (stats && stats->IsHoneyShotSkillActive() && honeyShotTimer <= 0) {
        FireHoneyShotBullet();
        honeyShotTimer = honeyShotCooldown;
    }
}

engine::Vec3 HeroGun::SpawnPosition() const {
    const engine::SceneObject* point = spawnPoint.Get();
    return point ? point->GetTransform().Position() : GetTransform().Position();
}

void HeroGun::PlaySound() {
    if (auto* source = audioSource.Get()) source->Play();
}

engine::Vec2 HeroGun::RotateVector(engine::Vec2 v, float angleDegrees) {
    return engine::math::Rotate(v, angleDegrees).Normalized();
}

engine::SceneObject* HeroGun::FindClosestEnemy() {
    return strike::FindClosestTarget(GetTransform().Position().xy(), attackRadius, scratch_);
}

void HeroGun::FireHoneyShotBullet() {
    engine::SceneObject* enemy = FindClosestEnemy();
    if (!enemy) {
        engine::Log::Warning("Нет доступных врагов для атаки!");
        return;
    }
    if (!honeyShotBulletPrefab) return;
    const engine::Vec3 from = SpawnPosition();
    const engine::Vec2 direction = (enemy->GetTransform().Position() - from).xy().Normalized();
    // The bullet gets no direction here; a listener of onHoneyShot has to pass it on.
    if (engine::SceneObject* bullet = engine::Instantiate(honeyShotBulletPrefab, from, 0)) onHoneyShot.Invoke(bullet, direction);
}

}  // namespace game
