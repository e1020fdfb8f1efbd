#pragma once
// The AoE ring: grows from the hero's feet to maxRadius in `duration` seconds and strikes
// every enemy and boss collider it reaches, each once per ring: damage (rounded half to
// even, at least 1), a hit effect at the collider's nearest point and a push away from the
// centre. Then it fades out over fadeOutDuration, still growing but striking nothing, and
// removes itself.
//
// Its object's scale is the radius: the ring's sprite is drawn so that scale r covers a
// circle of radius r, the same circle the hits are tested against.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/abilities/StruckOnce.h"
#include "game/core/Damageable.h"

namespace engine {
class Collider2D;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class WaveAttack : public engine::Component {
public:
    float maxRadius = 11;                 // world units reached at the end of growth
    float duration = 0.5f;                // seconds of growth
    float fadeOutDuration = 0.5f;         // seconds of fading after growth
    bool continueGrowWhileFading = true;
    float fadeGrowthSpeedMultiplier = 1;  // growth speed while fading, of growthSpeed
    float damage = 15;                    // per target, before rounding
    float knockbackForce = 100;           // N·s per target
    std::uint32_t enemyLayer = 0, bossLayer = 0;  // layer masks
    engine::ObjectTemplate hitEffect;     // optional, removed after kHitEffectLifetime

    float currentRadius = 0;  // world units
    float elapsed = 0;        // seconds grown
    bool isFading = false;

    static constexpr float kHitEffectLifetime = 0.41f;  // seconds

    // World units per second of growth.
    float GrowthSpeed() const { return duration > 0 ? maxRadius / duration : 0; }
    // The damage one strike deals.
    int StrikeDamage() const;

    void CheckForHits();
    // The damage and the push (the knockback, away from the ring's centre) in one hit.
    void DealDamageToEnemy(engine::Collider2D& target);
    void DealDamageToBoss(engine::Collider2D& target);
    void SpawnHitEffect(engine::Collider2D& target);
    static bool IsInLayer(int layer, std::uint32_t mask) { return layer >= 0 && (mask >> layer) & 1u; }

    void Start() override;
    void Update() override;

private:
    engine::Routine FadeOutAndDestroy();
    Hit StrikeOn(const engine::Collider2D& target);
    void SetRadius(float radius);

    struct Faded {
        engine::Ref<engine::render::SpriteRenderer> renderer;
        engine::Color baseColor;
    };
    std::vector<Faded> renderers_;
    StruckOnce hitColliders_;  // collider serials struck by this ring
    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace game
