/*
 * Gives the hazards one way to find the hero and one way to hurt it. Every hit here ends in
 * DealHit, whose answer is passed back, so callers can tell a refused hit from one that landed.
 * The circle version asks the physics for colliders on the hero's layer, then checks the tag as
 * well, because the mask may cover all layers.
 */
#include "game/enemies/HazardSupport.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Damageable.h"

namespace game::hazards {

engine::SceneObject* FindHero() {
    engine::SceneObject* hero = engine::FindWithTag("Player");
    // A hero that is switched off or already due for removal counts as gone.
    if (!hero || !hero->ActiveInHierarchy() || hero->IsDestroyRequested()) return nullptr;
    return hero;
}

bool IsHero(const engine::Collider2D& collider) {
    return collider.CompareTag("Player") || collider.Object().CompareTag("Player");
}

bool HurtHero(engine::SceneObject& hero, int damage, engine::SceneObject* source) {
    return DealHit(hero, Hit{.amount = damage, .source = source});
}

bool HurtHero(engine::Collider2D& heroCollider, int damage, engine::SceneObject* source) {
    return DealHit(heroCollider, Hit{.amount = damage, .source = source});
}

std::uint32_t HeroMask() {
    const int layer = engine::Layers::NameToLayer("Player");
    // Layer 3 gives the mask 8. A negative index means the name is unknown; shifting by it would
    // be undefined, so every layer is searched instead.
    return layer >= 0 ? 1u << layer : engine::Physics2D::kAllLayers;
}

int HurtHeroesInCircle(engine::Vec2 centre, float radius, int damage, engine::SceneObject* source) {
    static std::vector<engine::Collider2D*> found;  // reused: hazards strike often
    engine::Physics2D::OverlapCircleAll(centre, radius, HeroMask(), found);
    int hurt = 0;
    const engine::SceneObject* last = nullptr;
    for (engine::Collider2D* c : found) {
        if (!IsHero(*c) || &c->Object() == last) continue;
        last = &c->Object();
        // A refused hit is not counted, so 0 can also mean that a hero stood in the circle unhurt.
        if (HurtHero(*c, damage, source)) ++hurt;
    }
    return hurt;
}

engine::SceneObject* SpawnTimed(const engine::ObjectTemplate& effect, engine::Vec2 at, float lifetime) {
    if (!effect) return nullptr;
    engine::SceneObject* fx = engine::Instantiate(effect, engine::Vec3(at));
    if (fx) engine::Destroy(fx, lifetime);
    return fx;
}

}  // namespace game::hazards
