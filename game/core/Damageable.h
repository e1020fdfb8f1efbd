#pragma once
// The one way anything of the hero's (weapons, summons, abilities, shields) and anything of
// the swarm (attacks, projectiles, hazards) hurts a thing: find its Damageable on the struck
// collider or its parents and hand it a Hit.
//
//   if (game::DealHit(collider, {.amount = 5, .source = &Object()})) ...
//
// Ground and flying enemies, destructibles, shadow clones, the hero and boss phases implement
// it. What may be struck at all (tags, layers) stays the weapon's rule; how a thing takes a
// hit is the thing's own business. A hit may also carry a status effect (the fire shield's
// burn, the bullet's mint freeze): a thing that has no such effect ignores that part.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

// The status effects a hit can carry (see StatusEffects for their courses).
enum class StatusKind : std::uint8_t { None, Burn, SmallBurn, FullFreeze, MintFreeze, HoneySlow, Panic, StenchBang };

struct Hit {
    int amount = 0;         // health points; 0 for a hit that only brings its status
    bool critical = false;  // a critical roll made it
    engine::Ref<engine::SceneObject> source{};  // who struck (the bullet, the hero, the enemy); may be empty
    engine::Vec2 knockback{};                 // impulse on the struck body
    StatusKind status = StatusKind::None;     // brought along after the damage
};

class Damageable {
public:
    virtual ~Damageable() = default;
    // False when the hit was refused (an invulnerable hero, a clone already gone).
    virtual bool TakeHit(const Hit& hit) = 0;
    // Whether hitting it still makes sense (callers that must not hit a dying thing ask first).
    virtual bool IsDead() const { return false; }
};

// The first Damageable on the collider's object or its parents, or null.
Damageable* FindDamageable(engine::Collider2D& struck);

// Hands the hit to the first Damageable found, then pushes the struck body by the knockback.
// Returns whether something took the hit.
bool DealHit(engine::Collider2D& struck, const Hit& hit);

// Hands the hit to every Damageable on the first object (the collider's or a parent) that has
// one, e.g. an object carrying two boss controllers; then the knockback. Returns whether any
// took it.
bool DealHitToEvery(engine::Collider2D& struck, const Hit& hit);

// The hit for one object when no collider is at hand (a target held by reference).
bool DealHit(engine::SceneObject& target, const Hit& hit);

}  // namespace game
