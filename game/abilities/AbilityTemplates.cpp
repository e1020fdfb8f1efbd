/*
 * Defines how the gun, its two kinds of shot and their hit effects are built, and registers the
 * builders by name. The weapon holds the bullet template, the bullet holds the ricochet template,
 * and both shots hold the hit effect, so one shot leads to the next through these links. The
 * builders look the names up when they run, by which time registration has to be complete.
 */
#include "game/abilities/AbilityTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/abilities/BulletController.h"
#include "game/abilities/FireBall.h"
#include "game/abilities/RicochetBulletController.h"
#include "game/abilities/SummonTemplates.h"
#include "game/content/BulletLook.h"

namespace game {
namespace {

constexpr float kBulletRadius = 0.14f;    // world units
constexpr float kRicochetRadius = 0.09f;  // world units
// The slide follows from the impulse: 1.5 N·s gives a 1 kg body 1.5 units per second, and a drag
// of 2 stops it after about 1.5 / 2 = 0.75 units.
constexpr float kBulletKnockback = 1.5f;  // N·s
constexpr engine::Vec3 kShotPointOffset{0.05f, 0.02f, 0};  // from the hero's centre

// Shared by both shots, which differ here only in radius. The body is kinematic, so physics forces
// don't push it off its path.
void MakeProjectileBody(engine::SceneObject& o, float radius) {
    auto* body = o.AddComponent<engine::Body2D>(engine::BodyType2D::Kinematic);
    body->SetFreezeRotation(true);
    // A trigger that sweeps its path: a fast shot on a long frame still meets the first insect
    // it crosses.
    body->SetContinuousCollision(true);
    o.AddComponent<engine::CircleCollider2D>(radius)->SetIsTrigger(true);
}

engine::SceneObject* BuildBullet(engine::Engine& e) {
    engine::SceneObject* o = content::BuildFireballLook(e);
    o->SetName(kFireballBulletTemplate);
    MakeProjectileBody(*o, kBulletRadius);
    auto* bullet = o->AddComponent<BulletController>();
    // A pop rather than a throw: a standard insect (1 kg, drag 2) slides back about 0.75 units.
    bullet->knockbackForce = kBulletKnockback;
    // Three separate masks let the bullet controller tell enemies, destructibles and bosses apart.
    // Frozen enemies sit on their own layer and must be named too, or the mask would miss them.
    bullet->enemyLayer = engine::Layers::GetMask({"Enemy", "FrozenEnemies"});
    bullet->destructibleLayer = engine::Layers::GetMask({"Destructible"});
    bullet->bossLayer = engine::Layers::GetMask({"Boss"});
    bullet->hitEffect = engine::ObjectTemplate::Find(kBulletHitEffectTemplate);
    bullet->critEffect = engine::ObjectTemplate::Find(kBulletCritEffectTemplate);
    bullet->ricochetBulletPrefab = engine::ObjectTemplate::Find(kRicochetBulletTemplate);
    return o;
}

engine::SceneObject* BuildRicochet(engine::Engine& e) {
    engine::SceneObject* o = content::BuildRicochetLook(e);
    o->SetName(kRicochetBulletTemplate);
    MakeProjectileBody(*o, kRicochetRadius);
    auto* ricochet = o->AddComponent<RicochetBulletController>();
    ricochet->hitEffect = engine::ObjectTemplate::Find(kBulletHitEffectTemplate);
    return o;
}

engine::SceneObject* BuildFireballWeapon(engine::Engine& e) {
    engine::SceneObject* weapon = e.CreateObject(kFireballTemplate);
    engine::SceneObject* point = e.CreateObject("ShotPoint");
    point->GetTransform().SetParent(&weapon->GetTransform(), false);
    // A local offset, so the shot point moves with the weapon and the weapon with the hero.
    point->GetTransform().SetLocalPosition(kShotPointOffset);
    auto* sound = weapon->AddComponent<engine::audio::AudioSource>();
    // Without this the shot sound would play once as soon as the weapon appears.
    sound->playOnAwake = false;
    sound->volume = 0.35f;
    sound->clip = content::FireballShotClip();
    auto* gun = weapon->AddComponent<FireBall>();
    gun->bulletPrefab = engine::ObjectTemplate::Find(kFireballBulletTemplate);
    gun->honeyShotBulletPrefab = engine::ObjectTemplate::Find(kHoneyShotBulletTemplate);
    gun->shotPoint = point;
    gun->audioSource = sound;
    return weapon;
}

}  // namespace

void RegisterAbilityTemplates() {
    using engine::ObjectTemplate;
    // The weapon is registered last below, so finding it means the four templates before it are in
    // place as well.
    if (ObjectTemplate::Exists(kFireballTemplate)) return;
    RegisterSummonTemplates();  // the gun's honey shot
    // Shots and their hit effects come and go many times a second: pooled.
    ObjectTemplate::RegisterPooled(kBulletHitEffectTemplate, content::BuildBulletHitEffect);
    ObjectTemplate::RegisterPooled(kBulletCritEffectTemplate, content::BuildBulletCritEffect);
    ObjectTemplate::RegisterPooled(kRicochetBulletTemplate, BuildRicochet);
    ObjectTemplate::RegisterPooled(kFireballBulletTemplate, BuildBullet);
    ObjectTemplate::Register(kFireballTemplate, BuildFireballWeapon);
}

// Registers first, so a caller needs no earlier setup. The weapon starts at the hero's own
// position, which makes the shot point's offset count from the hero's centre.
engine::SceneObject* AttachFireball(engine::SceneObject& hero) {
    RegisterAbilityTemplates();
    return engine::Instantiate(engine::ObjectTemplate::Find(kFireballTemplate), hero.GetTransform().Position(), 0,
                               &hero.GetTransform());
}

}  // namespace game
