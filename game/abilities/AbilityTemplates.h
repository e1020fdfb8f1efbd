#pragma once
// The templates of the hero's gun, registered by name:
//   "FireballBullet"   the Fireball's bullet (kinematic body, trigger, BulletController)
//   "RicochetBullet"   the ricochet's small bullet (RicochetBulletController)
//   "BulletHitEffect", "BulletCritEffect"   the bursts at a hit and a critical hit
//   "Fireball"         the weapon object: a FireBall with its shot point, shot sound and honey shot
// AttachFireball puts the weapon on the hero.
namespace engine {
class SceneObject;
}

namespace game {

inline constexpr const char* kFireballTemplate = "Fireball";
inline constexpr const char* kFireballBulletTemplate = "FireballBullet";
inline constexpr const char* kRicochetBulletTemplate = "RicochetBullet";
inline constexpr const char* kBulletHitEffectTemplate = "BulletHitEffect";
inline constexpr const char* kBulletCritEffectTemplate = "BulletCritEffect";

// Safe to call more than once.
void RegisterAbilityTemplates();

// Builds the "Fireball" weapon as a child of the hero and returns it.
engine::SceneObject* AttachFireball(engine::SceneObject& hero);

}  // namespace game
