#pragma once
// Small pieces every area strike and summon of the hero uses: a short-lived effect object
// and the push that a hit carries.
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class ObjectTemplate;
class SceneObject;
}  // namespace engine

namespace game {

// Creates the effect (when set) at the position without rotation and removes it after
// `lifetime` seconds of game time. Returns it, or null.
engine::SceneObject* SpawnTimedEffect(const engine::ObjectTemplate& effect, engine::Vec3 position, float lifetime);

// The effect at the point of the collider nearest to `from`.
void SpawnEffectAtNearestPoint(const engine::ObjectTemplate& effect, engine::Collider2D& target, engine::Vec2 from,
                               float lifetime);

// The knockback of a hit: `force` along the unit vector from `from` to the target.
engine::Vec2 KnockbackFrom(const engine::Collider2D& target, engine::Vec2 from, float force);

}  // namespace game
