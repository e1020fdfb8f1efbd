/*
 * Fires a pot's two kinds of shot on a steady beat. Update counts time and raises both shoot
 * events, and each event checks the hero's skills before it shoots. A lob goes to one random
 * target at once, while a turret burst runs as a routine over several seconds with canShoot closed
 * until its rest is over.
 */
#include "game/abilities/HoneyPot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/HoneyBullet.h"
#include "game/abilities/HoneyTurretBullet.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

engine::Vec3 HoneyPot::ShootPosition() const {
    const engine::SceneObject* p = shootPoint.Get();
    return p ? p->GetTransform().Position() : GetTransform().Position();
}

void HoneyPot::Update() {
    beat_ += engine::Time::deltaTime();
    if (beat_ < beatSeconds) return;
    // The remainder carries over, so beats keep their average pace: at 1.25 s with a 1.2 s beat,
    // 0.05 s already counts towards the next.
    beat_ -= beatSeconds;
    OnHoneyPotShootEvent();
    OnHoneyTurretShootEvent();
}

bool HoneyPot::Call(std::string_view operation) {
    return CallByName(this, operation,
                      {{"OnHoneyPotShootEvent", &HoneyPot::OnHoneyPotShootEvent},
                       {"OnHoneyTurretShootEvent", &HoneyPot::OnHoneyTurretShootEvent}});
}

void HoneyPot::OnHoneyPotShootEvent() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && (stats->IsSkillActive(SkillId::HoneyPot) || stats->IsSkillActive(SkillId::HoneyFlow))) ShootBullet();
}

void HoneyPot::OnHoneyTurretShootEvent() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    // The pot skill silences the turret, but honey flow does not: with flow and turret active, one
    // beat can do both.
    if (stats && stats->IsSkillActive(SkillId::HoneyTurret) && !stats->IsSkillActive(SkillId::HoneyPot)) ShootTurretBullet();
}

void HoneyPot::ShootBullet() {
    if (!bulletPrefab) return;
    engine::SceneObject* lob = engine::Instantiate(bulletPrefab, ShootPosition());
    if (!lob) return;
    auto* blob = lob->GetComponent<HoneyBullet>();
    engine::SceneObject* target = FindRandomEnemy();
    // The blob is made before a target is sought, so it has to be removed again when nobody is in
    // range.
    if (!blob || !target) {
        engine::Destroy(lob);
        return;
    }
    blob->Initialize(target);
}

engine::SceneObject* HoneyPot::FindRandomEnemy() {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    const engine::Vec2 from = ShootPosition().xy();
    candidates_.clear();
    for (std::string_view tag : {"Enemy", "Boss"}) {
        e->FindGameObjectsWithTag(tag, scratch_);
        for (engine::SceneObject* o : scratch_)
            if (engine::Vec2::Distance(o->GetTransform().Position().xy(), from) <= searchRadius) candidates_.push_back(o);
    }
    if (candidates_.empty()) return nullptr;
    return candidates_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates_.size())))];
}

void HoneyPot::ShootTurretBullet() {
    if (!canShoot) return;
    // Closed before the routine starts, because beats keep coming during a burst: 24 steps of 0.2
    // s plus 1.5 s of rest make 6.3 s in which they are refused.
    canShoot = false;
    StartRoutine(Burst());
}

engine::Routine HoneyPot::Burst() {
    for (int i = 0; i < kBurstBullets; ++i) {
        // Steps of 15 degrees: bullet 0 flies right, bullet 6 at 90 degrees straight up.
        const float a = 360.0f / kBurstBullets * static_cast<float>(i) * engine::math::Deg2Rad;
        if (turretBulletPrefab)
            if (engine::SceneObject* o = engine::Instantiate(turretBulletPrefab, ShootPosition()))
                if (auto* b = o->GetComponent<HoneyTurretBullet>()) b->Initialize({std::cos(a), std::sin(a)});
        co_await engine::Wait(kBurstStepSeconds);
    }
    co_await engine::Wait(shootCooldown);
    canShoot = true;
}

}  // namespace game
