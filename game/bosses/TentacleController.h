#pragma once
// One of the tentacles of Dadadad's arena: asleep (its object inactive) until the boss's last
// phase wakes it; awake, it rests for idleDuration and lashes for attackDuration, over and
// over. The lash animation calls DealDamage: the hero touching the tentacle's line (its edge
// collider, a trigger) takes damageAmount, once per lash.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class EdgeCollider2D;
namespace render {
class Animator;
}
}  // namespace engine

namespace game {

class TentacleController : public engine::Component {
public:
    static constexpr float kEffectSeconds = 0.5f;

    float idleDuration = 3;        // seconds of game time
    float attackDuration = 0.83f;  // seconds of game time
    int damageAmount = 20;
    std::uint32_t playerLayer = 0;  // "Player" when 0
    engine::ObjectTemplate attackEffectPrefab;
    engine::Ref<engine::SceneObject> effectSpawnPoint;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;

    // Animation event of the lash.
    void DealDamage();
    bool IsLashing() const { return lashing_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Call(std::string_view op) override { return CallByName(this, op, {{"DealDamage", &TentacleController::DealDamage}}); }

private:
    engine::Routine Lash();

    engine::Ref<engine::render::Animator> animator_;
    std::vector<engine::Collider2D*> overlap_;
    bool lashing_ = false;
    bool struck_ = false;  // this lash has hurt the hero
};

}  // namespace game
