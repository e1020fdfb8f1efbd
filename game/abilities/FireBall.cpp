/*
 * Fires the hero's bullets on two independent countdowns, one for the ordinary gun and one for the
 * honey shot. Update runs both; Fire needs an enemy in range and picks the volley from the active
 * skills, while the honey shot picks a random enemy at any distance. Both searches go through
 * kTargetTags and share scratch_, so neither may rely on its contents after the other has run. The
 * latest gun to awake is the one Instance returns.
 */
#include "game/abilities/FireBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/BulletController.h"
#include "game/abilities/HoneyShotBullet.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
engine::Ref<FireBall> gInstance;

float AttackInterval() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    // The value is used as seconds between shots, so a smaller one fires faster; without a store
    // it is one second.
    return stats ? stats->GetAttackSpeed() : 1.0f;
}
}  // namespace

FireBall* FireBall::Instance() { return gInstance.Get(); }

void FireBall::Awake() { gInstance = this; }

void FireBall::OnDestroy() {
    // Clears the reference only if it still points here, so an old gun destroyed late doesn't
    // remove its successor.
    if (gInstance.Get() == this) gInstance.Reset();
}

void FireBall::Start() {
    // Both countdowns start full, so the first shot comes one whole interval after the start.
    timeBtwShots = startTimeBtwShots = AttackInterval();
    honeyShotTimer = honeyShotCooldown;
}

void FireBall::Update() {
    const float dt = engine::Time::deltaTime();
    timeBtwShots -= dt;
    // Runs down even while the skill is inactive, so a skill taken after the cooldown has passed
    // fires its first honey shot at once.
    honeyShotTimer -= dt;
    if (timeBtwShots <= 0) {
        Fire();
        // The interval restarts whether or not anything was in range, so a silent gun tries
        // again a whole interval later.
        timeBtwShots = AttackInterval();
    }
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->IsHoneyShotSkillActive() && honeyShotTimer <= 0) {
        FireHoneyShotBullet();
        // Restarts even if no bullet could be created, just like the ordinary interval above.
        honeyShotTimer = honeyShotCooldown;
    }
}

engine::Vec3 FireBall::ShotPosition() const {
    const engine::SceneObject* point = shotPoint.Get();
    return point ? point->GetTransform().Position() : GetTransform().Position();
}

float FireBall::ShotAngle() const {
    const engine::SceneObject* point = shotPoint.Get();
    return point ? point->GetTransform().Rotation() : 0.0f;
}

bool FireBall::HasEnemyInRange(engine::SceneObject*& target) {
    target = nullptr;
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return false;
    const engine::Vec3 from = ShotPosition();
    // Distances are compared squared, which avoids a square root: a radius of 5 starts best at 25,
    // and an enemy exactly 5 away still counts because of the <= below. The z difference is part
    // of the distance.
    float best = attackRadius * attackRadius;
    bool found = false;
    for (std::string_view tag : kTargetTags) {
        e->FindGameObjectsWithTag(tag, scratch_);
        for (engine::SceneObject* o : scratch_) {
            const engine::Vec3 d = o->GetTransform().Position() - from;
            const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
            // Strictly nearer replaces, so the first one found keeps a tie.
            if (d2 <= best && (!found || d2 < best)) {
                best = d2;
                target = o;
                found = true;
            }
        }
    }
    return found;
}

void FireBall::Fire() {
    engine::SceneObject* target = nullptr;
    // The target only decides whether to shoot; the bullets leave at the shot point's own angle
    // plus the offsets.
    if (!HasEnemyInRange(target)) return;
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    bool fired = false;
    // Tested before the double shot, so the quadro volley wins when both skills are active.
    if (stats && stats->IsQuadroShotSkillActive()) {
        for (float a : kQuadroShotAngles) fired |= FireBulletWithAngle(a);
    } else if (stats && stats->IsDoubleShotSkillActive()) {
        for (float a : kDoubleShotAngles) fired |= FireBulletWithAngle(a);
    } else {
        fired = FireBulletWithAngle(0);
    }
    // One sound for the whole volley, and only if at least one bullet was created.
    if (fired)
        if (auto* source = audioSource.Get()) source->Play();
}

bool FireBall::FireBulletWithAngle(float angleOffset) {
    if (!bulletPrefab || !shotPoint) return false;
    engine::SceneObject* bullet = engine::Instantiate(bulletPrefab, ShotPosition(), ShotAngle() + angleOffset);
    if (!bullet) return false;
    // Hands the bullet a pointer back to the gun that fired it.
    if (auto* b = bullet->GetComponent<BulletController>()) b->gun = this;
    return true;
}

engine::SceneObject* FireBall::FindRandomEnemy() {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    // Targets of all tags go into one list before the draw, so each entry has its place in a
    // single choice rather than a tag being picked first.
    std::vector<engine::SceneObject*>& all = candidates_;
    all.clear();
    for (std::string_view tag : kTargetTags) {
        e->FindGameObjectsWithTag(tag, scratch_);
        all.insert(all.end(), scratch_.begin(), scratch_.end());
    }
    // Returns before the draw, which would otherwise index into an empty list.
    if (all.empty()) return nullptr;
    return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

void FireBall::FireHoneyShotBullet() {
    engine::SceneObject* enemy = FindRandomEnemy();
    if (!enemy || !honeyShotBulletPrefab || !shotPoint) return;
    const engine::Vec3 from = ShotPosition();
    const engine::Vec2 towards = (enemy->GetTransform().Position() - from).xy();
    // Normalized() gives zero when the two points coincide.
    const engine::Vec2 direction = towards.Normalized();
    // Created with angle 0; the direction is given through Initialize instead of the rotation.
    if (engine::SceneObject* bullet = engine::Instantiate(honeyShotBulletPrefab, from, 0))
        if (auto* honey = bullet->GetComponent<HoneyShotBullet>()) honey->Initialize(direction);
}

}  // namespace game
