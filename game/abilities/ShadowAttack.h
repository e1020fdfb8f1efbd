#pragma once
// The clone's aura (a trigger area, the clone's child): an enemy is hit the moment it comes in
// and then every damageInterval seconds while it stays; leaving and coming back hits it again
// at once. Enemies that die or vanish inside are dropped from its list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

class ShadowAttack : public engine::Component {
public:
    int damage = 10;               // per hit
    float damageInterval = 1.5f;   // seconds between hits on an enemy that stays
    engine::ObjectTemplate hitEffect;  // optional

    static constexpr float kHitEffectLifetime = 0.41f;  // seconds

    void ApplyDamage(engine::SceneObject& enemy);
    size_t EnemiesInRange() const { return enemiesInRange_.size(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Update() override;

private:
    struct Listed {
        engine::Ref<engine::SceneObject> enemy;
        float seconds;  // since its last hit
    };
    std::vector<Listed> enemiesInRange_;
};

}  // namespace game
