#pragma once
// The sun shield's light: an aura that burns every ground enemy within `radius` of its centre,
// each at most once per damageCooldown seconds, and every sunHitCooldown seconds (at once on
// its first frame) a strike on up to ten different enemies drawn at random within
// sunHitRadius. The centre sits yOffset above the shield. Flying enemies are spared the aura.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

class SunShield : public engine::Component {
public:
    int damageAmount = 3;          // aura damage per hit
    float damageCooldown = 5;      // seconds before the aura may hit the same enemy again
    float radius = 5;              // world units, the aura
    float yOffset = 0;             // world units: the centre above the shield
    engine::ObjectTemplate damageEffect;  // at each aura hit, optional
    float sunHitRadius = 10;       // world units, the strike
    engine::ObjectTemplate sunHitEffect;  // at each struck enemy, optional
    float sunHitCooldown = 5;      // seconds between strikes
    float nextSunHitTime = 0;      // game time of the next strike

    static constexpr int kSunHitDamage = 5;
    static constexpr int kSunHitTargets = 10;
    static constexpr float kDamageEffectLifetime = 0.41f;  // seconds
    static constexpr float kSunHitEffectLifetime = 0.46f;  // seconds
    static constexpr float kSunHitEffectRise = 0.3f;       // world units above the enemy

    void ApplyDamage(engine::SceneObject& enemy);
    void SunHit();

    void Update() override;

private:
    struct LastHit {
        engine::Ref<engine::SceneObject> enemy;
        float time;
    };
    std::vector<LastHit> enemiesHit_;  // game time of each enemy's last aura hit
    std::vector<engine::Collider2D*> scratch_;
    std::vector<engine::SceneObject*> listed_;
};

}  // namespace game
