#pragma once
// A honey pot standing in the level. Its animation calls its two shooting events once per beat
// (beatSeconds here, standing in for the clip's event frames): with the honey pot or honey flow
// skill it lobs a blob at a random enemy or boss within searchRadius; with the honey turret
// skill (and not the pot's) it fires a spiral burst of 24 bullets, one every 0.2 s, a full turn
// anticlockwise from the right, then rests shootCooldown seconds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class HoneyPot : public engine::Component {
public:
    engine::ObjectTemplate bulletPrefab;        // the lob (HoneyBullet)
    engine::ObjectTemplate turretBulletPrefab;  // the burst's bullet (HoneyTurretBullet)
    engine::Ref<engine::SceneObject> shootPoint;  // none: the pot's own position
    float searchRadius = 10;   // world units
    float shootCooldown = 1.5f;  // seconds of rest after a burst
    bool canShoot = true;
    float beatSeconds = 1.2f;  // the animation's cycle: both events fire once per beat

    static constexpr int kBurstBullets = 24;
    static constexpr float kBurstStepSeconds = 0.2f;

    // Animation events.
    void OnHoneyPotShootEvent();
    void OnHoneyTurretShootEvent();
    void ShootBullet();
    void ShootTurretBullet();
    // Every object tagged "Enemy" or "Boss" within searchRadius of the shoot point, one drawn
    // with equal chances; null when there is none.
    engine::SceneObject* FindRandomEnemy();

    void Update() override;
    bool Call(std::string_view operation) override;

private:
    engine::Routine Burst();
    engine::Vec3 ShootPosition() const;
    float beat_ = 0;
    std::vector<engine::SceneObject*> scratch_, candidates_;
};

}  // namespace game
