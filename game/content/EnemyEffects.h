#pragma once
// The looks of what happens to ground enemies: the spawn marker, the death pop, the stench
// bang, the status-effect visuals (burn, full freeze, mint freeze, honey slow, panic) and the
// floating damage number. Each builder makes one scene object; the enemy templates register
// them by name.
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game::content {

// Sorting orders of the creatures' world.
inline constexpr int kGroundEffectOrder = -5;  // under the creatures
inline constexpr int kCreatureOrder = 10;
inline constexpr int kOverlayEffectOrder = 20;  // over them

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
