#pragma once
// What the level hazards share: they hurt only the hero, through the one damage path, and each
// looks the hero up when it acts rather than holding on to it, so a hero that has gone (the
// level's end moves it away, a death removes it) makes the hazard skip its turn instead of
// aiming at nothing.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game::hazards {

// The active object tagged "Player", or null.
engine::SceneObject* FindHero();

// Whether a collider belongs to the hero (tagged "Player" itself or on a "Player" object).
bool IsHero(const engine::Collider2D& collider);

// One hit on the hero from a hazard; whether it was taken (a shield or invulnerability may
// refuse it).
bool HurtHero(engine::SceneObject& hero, int damage, engine::SceneObject* source);
bool HurtHero(engine::Collider2D& heroCollider, int damage, engine::SceneObject* source);

// Hurts every hero collider within the circle once; returns how many took the hit.
int HurtHeroesInCircle(engine::Vec2 centre, float radius, int damage, engine::SceneObject* source);

// Builds an effect and removes it after its lifetime; null for an empty template.
engine::SceneObject* SpawnTimed(const engine::ObjectTemplate& effect, engine::Vec2 at, float lifetime);

// The mask of the hero's physics layer (all layers when it has none yet).
std::uint32_t HeroMask();

}  // namespace game::hazards
