#pragma once
// The looks of what happens to ground enemies: the spawn marker, the death pop, the stench
// bang, the status-effect visuals (burn, full freeze, mint freeze, honey slow, panic) and the
// floating damage number. Each builder makes one scene object; the enemy templates register
// them by name.
#include "engine/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
namespace render {
class ParticleSystem;
class SpriteRenderer;
struct SpriteRecipe;
}  // namespace render
}  // namespace engine

namespace game::content {

// Sorting orders of the creatures' world.
inline constexpr int kGroundEffectOrder = -5;  // under the creatures
inline constexpr int kCreatureOrder = 10;
inline constexpr int kOverlayEffectOrder = 20;  // over them

// A cached procedural picture at a sorting order, for the effect looks.
engine::render::SpriteRenderer* AddSprite(engine::SceneObject* o, const engine::render::SpriteRecipe& recipe, int order,
                                          engine::Color tint = engine::Color::White());
// A one-off burst of `count` particles flying out at `speed` (world units per second), each
// `size` world units and living `life` seconds, over the creatures. Shared by every hit and
// death burst of the game's effects.
engine::render::ParticleSystem* AddParticleBurst(engine::SceneObject* o, engine::Color colour, int count, float speed,
                                                 float size, float life);

engine::SceneObject* BuildSpawnMarker(engine::Engine& e);
engine::SceneObject* BuildDeathPop(engine::Engine& e);
engine::SceneObject* BuildStenchBang(engine::Engine& e);
engine::SceneObject* BuildBurnEffect(engine::Engine& e);
engine::SceneObject* BuildFullFreezeEffect(engine::Engine& e);
engine::SceneObject* BuildMintFreezeEffect(engine::Engine& e);
engine::SceneObject* BuildHoneySlowEffect(engine::Engine& e);
engine::SceneObject* BuildPanicEffect(engine::Engine& e);
engine::SceneObject* BuildDamagePopup(engine::Engine& e);

}  // namespace game::content
