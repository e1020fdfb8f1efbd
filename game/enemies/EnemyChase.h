#pragma once
// The ground enemy's frame tick: unless frozen it picks the nearer of the hero and a shadow
// clone (a tie goes to the hero), faces it, attacks when in reach and off cooldown (through
// EnemyAttack), else chases at its speed (halved by a mint freeze, held by a full freeze).
// It also keeps the short freeze that creation, attacks and hits share: overlapping freezes
// end with the first to finish.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Body2D;
class SceneObject;
namespace render {
class Animator;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace game {

class EnemyController;

class EnemyChase : public engine::Component {
public:
    engine::SceneObject* FindClosestTarget() const;
    void MoveEnemy(engine::Vec2 direction);
    void Flip(float directionX);
    void SetRunning(bool running);
    void SetVelocity(engine::Vec2 velocity);
    bool HasBody() const;
    // isFrozen for `seconds` of game time.
    void FreezeFor(float seconds);

    // The controller hands itself over when it wakes.
    void Bind(EnemyController& enemy);
    void Update() override;
    // The tick reads the enemy's record, its animator and its body (its attack and status
    // parts only in reach or under a mint freeze).
    void PrefetchUpdate() const override;
    // From the pool: facing as built (the shared freeze flag is the controller's).
    void OnReuse() override;

private:
    engine::Routine FreezeRoutine(float seconds);
    void FindParts();

    // The enemy's own components: they live and die with it (nothing removes one on its own),
    // so the frame tick reaches them without a handle's check.
    EnemyController* enemy_ = nullptr;
    engine::Body2D* rb_ = nullptr;
    engine::render::Animator* animator_ = nullptr;
    engine::render::SpriteRenderer* sprite_ = nullptr;
    const void* physicsBody_ = nullptr;  // the body's physics side, as last seen by the tick
    int running_ = -1;  // the animation's "IsRunning"
    engine::Engine::Tag heroTag_, cloneTag_;
    bool builtFlipX_ = false;
    bool facingLeft_ = false;  // the sprite's flip as this chase last set it
};

}  // namespace game
