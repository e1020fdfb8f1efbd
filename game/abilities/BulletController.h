#pragma once
// The Fireball's bullet. At start it reads its damage range and speed from the stats store,
// picks the nearest enemy, boss or destructible within maxDistance on their layers and fixes
// its direction towards it, turned by its own spawn angle (the spread). It never homes. Past
// maxDistance or lifeTime it fades out over half a second, still able to hit. The first
// contact that counts as enemy, destructible or boss (by tag or layer) takes the hit through
// its Damageable, with the crit, knockback, vampirism, mint freeze and ricochet skills
// applied; anything else it flies through. The gun that fired it (gun) hears every hit.
//
// The template gives it a kinematic Body2D and a trigger collider.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
class Collider2D;
class SceneObject;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class FireBall;

class BulletController : public engine::Component {
public:
    float speed = 10;          // world units per second; replaced at start
    int minDamage = 5;         // replaced at start
    int maxDamage = 7;
    float maxDistance = 10;    // world units: the target search radius and the fade distance
    std::uint32_t enemyLayer = 0, destructibleLayer = 0, bossLayer = 0;  // layer masks
    float lifeTime = 3;        // seconds of game time before the fade
    float knockbackForce = 20; // impulse on a struck body
    engine::Vec3 startPoint{};
    engine::Vec3 direction{};  // unit, fixed at start
    engine::Ref<engine::SceneObject> target;
    engine::ObjectTemplate hitEffect;      // at every hit, removed after kHitEffectLifetime
    engine::ObjectTemplate critEffect;     // at a critical hit, removed after kCritEffectLifetime
    engine::ObjectTemplate ricochetBulletPrefab;
    bool hasTarget = false;
    engine::Ref<engine::Body2D> rb;
    float startTime = 0;       // game time at start
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    bool debugDamageClamp = false;  // log every clamp of the damage range
    engine::Ref<FireBall> gun;      // set by the gun that fires it; none: nobody hears its hit

    static constexpr float kFadeDuration = 0.5f;         // seconds
    static constexpr float kHitEffectLifetime = 0.41f;   // seconds
    static constexpr float kCritEffectLifetime = 0.3f;   // seconds
    static constexpr float kDamageSkillScale = 1.7f;
    static constexpr int kRicochetCount = 3;
    static constexpr int kMintFreezeChance = 4;           // one in N
    static constexpr float kVampirismShare = 0.5f;

    // Room in the shots' target search for a crowd of this many, so a swarm closing in on the
    // hero never grows it halfway through a fight (the list is shared by every shot).
    static void ReserveTargetSearch(int crowd);

    void SetBulletProperties();
    void SanitizeDamageRange(std::string_view context);
    void FindNearestEnemy();
    void Move();
    engine::Routine FadeOutAndDestroy(float duration);
    void MintFreeze(engine::SceneObject& struck);
    void RicochetBullet(engine::Vec3 hitPosition);

    // The damage of one hit after the crit roll (stats store rules); `critical` tells whether
    // it was one. Exposed for the hit and for tests of the damage table.
    int RollDamage(bool& critical);

    bool IsFading() const { return fading_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnReuse() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Hit(engine::Collider2D& other);

    // The look as built, which a shot from the pool gets back (the damage skill tints and
    // grows it, the fade clears it).
    engine::Vec3 builtScale_{1, 1, 1};
    engine::Color builtColor_ = engine::Color::White();

    bool fading_ = false;
    bool spent_ = false;  // one contact only
};

}  // namespace game
