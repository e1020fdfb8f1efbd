/*
 * Creates effects that remove themselves and works out the push of a hit; nothing here keeps state
 * between calls.
 */
#include "game/abilities/StrikeEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

engine::SceneObject* SpawnTimedEffect(const engine::ObjectTemplate& effect, engine::Vec3 position, float lifetime) {
    if (!effect) return nullptr;
    engine::SceneObject* fx = engine::Instantiate(effect, position);
    if (fx) engine::Destroy(fx, lifetime);
    return fx;
}

void SpawnEffectAtNearestPoint(const engine::ObjectTemplate& effect, engine::Collider2D& target, engine::Vec2 from,
                               float lifetime) {
    if (!effect) return;
    SpawnTimedEffect(effect, engine::Vec3(target.ClosestPoint(from)), lifetime);
}

// The push is measured from the target's position, not its nearest edge: from (0, 0) to a target
// at (3, 4), a force of 2.5 gives (1.5, 2).
engine::Vec2 KnockbackFrom(const engine::Collider2D& target, engine::Vec2 from, float force) {
    return (target.GetTransform().Position().xy() - from).Normalized() * force;
}

}  // namespace game
