#pragma once
// The caterpillar of the pond level: a nest of reeds (CaterpillarNest) that, when the hero
// walks into its zone, lets a caterpillar out after a rustle of windUp seconds. The
// caterpillar chases the hero fast for its short life and hurts it once on touch, then
// vanishes; it vanishes anyway after lifetime seconds, so outrunning it for a moment is the
// answer. Weapons pass it by (it is not an enemy); TakeDamage exists for whatever wants it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace game {

class CaterpillarNest : public engine::Component {
public:
    engine::ObjectTemplate caterpillarPrefab;
    engine::ObjectTemplate rustleEffect;  // on the nest while the caterpillar gets out
    float windUp = 0.6f;     // seconds between the hero's step and the caterpillar
    float cooldown = 6;      // seconds between two caterpillars

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void LetOut();
    bool Call(std::string_view op) override { return CallByName(this, op, {{"LetOut", &CaterpillarNest::LetOut}}); }

private:
    double readyAt_ = -1e30;
};

class EnemyCatterpillar : public engine::Component {
public:
    float speed = 7;       // world units per second
    float lifetime = 3;    // seconds
    int damage = 10;
    int health = 50;
    engine::ObjectTemplate spawnEffect, disappearEffect;  // each removed after kEffectLifetime

    static constexpr float kEffectLifetime = 0.5f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void TakeDamage(int dmg);

    bool HasHitPlayer() const { return hasHitPlayer_; }
    bool IsDestroyed() const { return isDestroyed_; }

private:
    void Touch(engine::Collider2D& other);
    void Vanish();
    double spawnTime_ = 0;
    bool hasHitPlayer_ = false;
    bool isDestroyed_ = false;
};

}  // namespace game
