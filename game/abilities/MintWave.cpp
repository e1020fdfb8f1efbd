/*
 * Sends a wave along a line chosen once and strikes enemies as it passes over them. Start fixes
 * the direction from FindNearestEnemy; Update then moves the wave, checks for hits at the new
 * place and only then tests its age, so the last step can still strike. hitEnemies_ remembers
 * struck colliders across frames, and both searches share the scratch_ list.
 */
#include "game/abilities/MintWave.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/StrikeEffects.h"
#include "game/core/Damageable.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
// "At any distance": a circle that holds every level.
constexpr float kAnyDistance = 1.0e4f;  // world units
}  // namespace

void MintWave::Start() {
    startTime = engine::Time::time();
    engine::Transform* nearest = FindNearestEnemy();
    if (!nearest) {
        engine::Destroy(&Object());
        return;
    }
    const Vec2 toward = nearest->Position().xy() - GetTransform().Position().xy();
    // With an enemy at the wave's own position there is no direction to take: the wave stays where
    // it is at angle 0 and still strikes until its time is up.
    direction = toward.Magnitude() < 0.00001f ? Vec2{} : toward.Normalized();
    GetTransform().SetRotation(std::atan2(direction.y, direction.x) * engine::math::Rad2Deg);
}

engine::Transform* MintWave::FindNearestEnemy() {
    const Vec2 here = GetTransform().Position().xy();
    engine::Physics2D::OverlapCircleAll(here, kAnyDistance, enemyLayer, scratch_);
    engine::Transform* nearest = nullptr;
    float best = 0;
    for (engine::Collider2D* c : scratch_) {
        // Squared distances sort in the same order as real ones, so no square root is needed.
        const float d = (c->GetTransform().Position().xy() - here).SqrMagnitude();
        if (!nearest || d < best) {  // strictly nearer: the first found keeps a tie
            nearest = &c->GetTransform();
            best = d;
        }
    }
    return nearest;
}

void MintWave::Update() {
    const Vec3 p = GetTransform().Position();
    const Vec2 step = direction * (speed * engine::Time::deltaTime());
    GetTransform().SetPosition({p.x + step.x, p.y + step.y, p.z});
    CheckForHits();
    if (engine::Time::time() - startTime >= duration) engine::Destroy(&Object());
}

void MintWave::CheckForHits() {
    const Vec2 centre = GetTransform().Position().xy();
    // The reach follows the world scale: a width of 1.8 gives 0.9. The absolute value keeps it
    // positive for a mirrored object.
    const float reach = std::abs(GetTransform().LossyScale().x) * 0.5f;
    engine::Physics2D::OverlapCircleAll(centre, reach, enemyLayer, scratch_);
    // scratch_ is being walked here, so nothing called from this loop may run FindNearestEnemy or
    // CheckForHits on this wave, which would refill it.
    for (engine::Collider2D* c : scratch_) {
        // The tag is tested first, so only "Enemy" colliders are recorded. Insert fails for a
        // serial already present, which skips enemies struck in earlier frames.
        if (!c->CompareTag("Enemy") || !hitEnemies_.Insert(c->Serial())) continue;
        DealDamageToEnemy(*c);
        SpawnHitEffect(*c);
    }
}

void MintWave::DealDamageToEnemy(engine::Collider2D& target) {
    const Hit hit{.amount = static_cast<int>(damage),  // the fraction is dropped
                  .source = &Object(),
                  .knockback = KnockbackFrom(target, GetTransform().Position().xy(), knockbackForce),
                  .status = StatusKind::MintFreeze};
    if (!DealHit(target, hit)) engine::Log::Warning("Попадание по врагу, но не найден компонент EnemyController или FlyEnemy.");
}

void MintWave::SpawnHitEffect(engine::Collider2D& target) {
    SpawnEffectAtNearestPoint(hitEffect, target, GetTransform().Position().xy(), kHitEffectLifetime);
}


}  // namespace game
