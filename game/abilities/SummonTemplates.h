#pragma once
// The templates of the honey and bird summons, registered by name, and the level's summon
// managers. Every level (and the Arena) calls BuildSummonManagers once it has its hero:
// the honey pot manager, the honey flow manager and the bird summoner wait there for their
// skills; taking a honey skill back removes its manager.
#include "engine/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

inline constexpr const char* kHoneyPotTemplate = "HoneyPot";
inline constexpr const char* kHoneyBulletTemplate = "HoneyBullet";
inline constexpr const char* kHoneyTurretBulletTemplate = "HoneyTurretBullet";
inline constexpr const char* kHoneyShotBulletTemplate = "HoneyShotBullet";
inline constexpr const char* kHoneyLineTemplate = "HoneyLine";
inline constexpr const char* kBirdTemplate = "Bird";
inline constexpr const char* kMineTemplate = "Mine";
inline constexpr const char* kMineBulletTemplate = "MineBullet";

// Safe to call more than once.
void RegisterSummonTemplates();

// The three managers of a level whose walls stand halfSize around the origin.
void BuildSummonManagers(engine::Engine& engine, engine::SceneObject* hero, engine::Vec2 halfSize);

}  // namespace game
