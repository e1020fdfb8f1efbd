#include "game/abilities/StrikeEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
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

void PushAwayFrom(engine::Collider2D& target, engine::Vec2 from, float force) {
    engine::Body2D* body = target.AttachedRigidbody();
    if (!body) return;
    body->AddImpulse((target.GetTransform().Position().xy() - from).Normalized() * force);
}

}  // namespace game
