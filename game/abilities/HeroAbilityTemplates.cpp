/*
 * Builds the weapons, attacks, clouds and clone of the heroes in code and registers each builder
 * under a name, from which copies are instantiated. Builders wire their object to others by
 * looking names up, so a template that is looked up is registered ahead of the one that needs it:
 * hit effect, then slash, then the claws that throw it. The attach functions at the end run the
 * registration first, then hang a weapon on the hero or give him the two managers with their
 * templates.
 */
#include "game/abilities/HeroAbilityTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/ChiliCreature.h"
#include "game/abilities/ClawsController.h"
#include "game/abilities/ClawsGun.h"
#include "game/abilities/GarlicStench.h"
#include "game/abilities/IceSpearController.h"
#include "game/abilities/IceSpearGun.h"
#include "game/abilities/IceZone.h"
#include "game/abilities/LactoseIntolerance.h"
#include "game/abilities/LactoseIntoleranceManager.h"
#include "game/abilities/ShadowAttack.h"
#include "game/abilities/ShadowClone.h"
#include "game/abilities/ShadowCloneManager.h"
#include "game/abilities/Twister.h"
#include "game/content/HeroWeaponLooks.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;

// Knockbacks in this world's impulses (a standard insect weighs 1 kg and slides on drag 2):
// the claws throw an insect about two units back, the spear nudges it along.
constexpr float kClawsKnockback = 4;
// An impulse of 1.1 starts a 1 kg insect at 1.1 units per second, and drag 2 stops it after about
// 1.1 / 2 = 0.55 units; the claws' 4 gives 4 / 2 = 2 by the same sum.
constexpr float kSpearKnockback = 1.1f;
constexpr float kCloneAuraRadius = 1.3f;  // world units
constexpr float kCloneBodyRadius = 0.34f; // world units, as the hero

// The part both weapons share. The spawn point has to stay the weapon's first child, because the
// builders below fetch it by index and not by name.
SceneObject* WeaponObject(engine::Engine& e, const char* name, const engine::audio::AudioClip* clip) {
    SceneObject* weapon = e.CreateObject(name);
    SceneObject* point = e.CreateObject("SpawnPoint");
    point->GetTransform().SetParent(&weapon->GetTransform(), false);
    auto* sound = weapon->AddComponent<engine::audio::AudioSource>();
    // The gun plays the sound when it attacks; switching the weapon on must not sound like a blow.
    sound->playOnAwake = false;
    sound->volume = 0.35f;
    sound->clip = clip;
    return weapon;
}

SceneObject* BuildClawsWeapon(engine::Engine& e) {
    SceneObject* weapon = WeaponObject(e, kClawsTemplate, content::ClawsSlashClip());
    auto* gun = weapon->AddComponent<ClawsGun>();
    gun->clawsPrefab = ObjectTemplate::Find(kClawSlashTemplate);
    // Child 0 is the "SpawnPoint" made in WeaponObject. A child inserted before it would silently
    // become the origin of the aim.
    gun->spawnPoint = &weapon->GetTransform().GetChild(0)->Owner();
    gun->audioSource = weapon->GetComponent<engine::audio::AudioSource>();
    return weapon;
}

// The hit, crit and ricochet templates are looked up here, so all three must be registered before
// a slash is built.
SceneObject* BuildClawSlash(engine::Engine& e) {
    SceneObject* o = content::BuildClawSlashLook(e);
    o->SetName(kClawSlashTemplate);
    auto* slash = o->AddComponent<ClawsController>();
    slash->knockbackForce = kClawsKnockback;
    // Frozen enemies sit on a layer of their own; without it in the mask a slash would pass
    // through them.
    slash->targetLayers = engine::Layers::GetMask({"Enemy", "FrozenEnemies", "Boss", "Destructible"});
    slash->hitEffect = ObjectTemplate::Find("ClawHitEffect");
    slash->critEffect = ObjectTemplate::Find(kBulletCritEffectTemplate);
    slash->ricochetBulletPrefab = ObjectTemplate::Find(kRicochetBulletTemplate);
    return o;
}

SceneObject* BuildIceWeapon(engine::Engine& e) {
    SceneObject* weapon = WeaponObject(e, kIceSwordTemplate, content::IceSpearClip());
    auto* gun = weapon->AddComponent<IceSpearGun>();
    gun->spearPrefab = ObjectTemplate::Find(kIceSpearTemplate);
    gun->spawnPoint = &weapon->GetTransform().GetChild(0)->Owner();
    gun->audioSource = weapon->GetComponent<engine::audio::AudioSource>();
    return weapon;
}

SceneObject* BuildIceSpear(engine::Engine& e) {
    SceneObject* o = content::BuildIceSpearLook(e);
    o->SetName(kIceSpearTemplate);
    // Dynamic, so its trigger meets static destructibles as well as the swarm; it never moves.
    auto* body = o->AddComponent<engine::Body2D>(engine::BodyType2D::Dynamic);
    // Keeps physics from turning the box away from the angle the spear was placed at.
    body->SetFreezeRotation(true);
    // The box's centre lies half a length behind the tip. With a tip 2 units ahead and a length of
    // 1.5, say, it is 2 - 0.75 = 1.25, and the box covers 0.5 to 2 along the spear.
    const float centre = content::kSpearAhead - content::kSpearLength / 2;
    o->AddComponent<engine::BoxCollider2D>(engine::Vec2{content::kSpearLength, content::kSpearWidth}, engine::Vec2{centre, 0})
        ->SetIsTrigger(true);
    auto* spear = o->AddComponent<IceSpearController>();
    spear->knockbackForce = kSpearKnockback;
    spear->hitEffect = ObjectTemplate::Find("IceHitEffect");
    spear->critEffect = ObjectTemplate::Find(kBulletCritEffectTemplate);
    spear->ricochetBulletPrefab = ObjectTemplate::Find(kRicochetBulletTemplate);
    return o;
}

SceneObject* BuildIceZone(engine::Engine& e) {
    constexpr float kWidth = 4, kHeight = 3;  // world units
    SceneObject* o = content::BuildIceZoneLook(e, kWidth, kHeight);
    o->SetName(kIceZoneTemplate);
    // Under a scale of 4 by 3 the unit box covers 4 by 3 world units. Passing the width and height
    // here as well would make it 16 by 9.
    o->AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1})->SetIsTrigger(true);  // scaled with the look
    o->AddComponent<IceZone>();
    return o;
}

// One builder serves the four clouds, which differ in component type, look and name. Damage,
// radius and duration are not set here: a cloud class brings its own, as GarlicStench does in its
// constructor.
template <typename Cloud>
SceneObject* BuildCloud(engine::Engine& e, SceneObject* (*look)(engine::Engine&), const char* name) {
    SceneObject* o = look(e);
    o->SetName(name);
    o->AddComponent<Cloud>();
    return o;
}

SceneObject* BuildShadowAttack(engine::Engine& e) {
    SceneObject* o = content::BuildCloneAuraLook(e, kCloneAuraRadius);
    o->SetName(kShadowAttackTemplate);
    // The look scales the object by the radius: a unit circle reaches it.
    o->AddComponent<engine::CircleCollider2D>(1.0f)->SetIsTrigger(true);
    auto* aura = o->AddComponent<ShadowAttack>();
    aura->hitEffect = ObjectTemplate::Find("ClawHitEffect");
    return o;
}

SceneObject* BuildShadowClone(engine::Engine& e) {
    SceneObject* o = content::BuildShadowCloneLook(e);
    o->SetName(kShadowCloneTemplate);
    // A tag of its own keeps a search for "Player", such as TheHero's, from taking the clone for
    // the hero.
    o->SetTag("ShadowClone");
    // A trigger, so the swarm's shots find it without the swarm bumping into it.
    o->AddComponent<engine::CircleCollider2D>(kCloneBodyRadius)->SetIsTrigger(true);
    auto* clone = o->AddComponent<ShadowClone>();
    clone->shadowAttackPrefab = ObjectTemplate::Find(kShadowAttackTemplate);
    clone->destructionEffectPrefab = ObjectTemplate::Find("CloneBurstEffect");
    return o;
}

}  // namespace

void RegisterHeroAbilityTemplates() {
    // The claws template stands for the whole set, so a repeated call leaves before anything is
    // registered twice. New templates belong below this check.
    if (ObjectTemplate::Exists(kClawsTemplate)) return;
    // Has to come first, since the slash and the spear both look these two up.
    RegisterAbilityTemplates();  // the crit burst and the ricochet bullet
    // Slashes, spears and their hit effects come and go several times a second: pooled.
    ObjectTemplate::RegisterPooled("ClawHitEffect", content::BuildClawHitEffect);
    ObjectTemplate::RegisterPooled("IceHitEffect", content::BuildIceHitEffect);
    ObjectTemplate::RegisterPooled(kClawSlashTemplate, BuildClawSlash);
    // The weapon stays on its hero while its slashes come and go, so it is registered without a
    // pool.
    ObjectTemplate::Register(kClawsTemplate, BuildClawsWeapon);
    ObjectTemplate::RegisterPooled(kIceSpearTemplate, BuildIceSpear);
    ObjectTemplate::Register(kIceSwordTemplate, BuildIceWeapon);
    ObjectTemplate::Register(kIceZoneTemplate, BuildIceZone);
    // A registered builder receives only the engine; the lambda fixes the cloud's type, look and
    // name for it.
    ObjectTemplate::Register(kLactoseCloudTemplate, [](engine::Engine& e) {
        return BuildCloud<LactoseIntolerance>(e, content::BuildLactoseCloudLook, kLactoseCloudTemplate);
    });
    ObjectTemplate::Register(kGarlicCloudTemplate, [](engine::Engine& e) {
        return BuildCloud<GarlicStench>(e, content::BuildGarlicCloudLook, kGarlicCloudTemplate);
    });
    ObjectTemplate::Register(kChiliCreatureTemplate, [](engine::Engine& e) {
        return BuildCloud<ChiliCreature>(e, content::BuildChiliCreatureLook, kChiliCreatureTemplate);
    });
    ObjectTemplate::Register(kTwisterTemplate, [](engine::Engine& e) {
        SceneObject* o = BuildCloud<Twister>(e, content::BuildTwisterLook, kTwisterTemplate);
        o->GetComponent<Twister>()->offsetY = 0.9f;  // the swirl sits in the funnel's middle
        return o;
    });
    ObjectTemplate::Register("SunBurnEffect", content::BuildSunBurnEffect);
    ObjectTemplate::Register("SunHitEffect", content::BuildSunHitEffect);
    ObjectTemplate::Register("CloneAppearEffect", content::BuildCloneAppearEffect);
    ObjectTemplate::Register("CloneBurstEffect", content::BuildCloneBurstEffect);
    // Goes before the clone, whose builder looks up this aura as well as the burst effect
    // registered just above.
    ObjectTemplate::Register(kShadowAttackTemplate, BuildShadowAttack);
    ObjectTemplate::Register(kShadowCloneTemplate, BuildShadowClone);
}

namespace {
// Registers the templates on demand, so a weapon can be attached without any setup call. The
// weapon becomes a child of the hero and moves with him. Null comes back if no copy could be made,
// so callers have to check the result.
SceneObject* AttachWeapon(SceneObject& hero, const char* name) {
    RegisterHeroAbilityTemplates();
    SceneObject* weapon = engine::Instantiate(ObjectTemplate::Find(name), hero.GetTransform().Position(), 0, &hero.GetTransform());
    if (weapon) weapon->SetActive(false);
    return weapon;
}
}  // namespace

SceneObject* AttachClaws(SceneObject& hero) { return AttachWeapon(hero, kClawsTemplate); }
SceneObject* AttachIceSword(SceneObject& hero) { return AttachWeapon(hero, kIceSwordTemplate); }

// Meant for one call per hero: unlike the registration, it does not look for managers that are
// already there.
void AttachHeroAbilities(SceneObject& hero) {
    RegisterHeroAbilityTemplates();
    // The templates are assigned after the component has been added, so the manager cannot count
    // on them while it is being added.
    auto* clouds = hero.AddComponent<LactoseIntoleranceManager>();
    clouds->lactosePrefab = ObjectTemplate::Find(kLactoseCloudTemplate);
    clouds->garlicPrefab = ObjectTemplate::Find(kGarlicCloudTemplate);
    clouds->chiliPrefab = ObjectTemplate::Find(kChiliCreatureTemplate);
    clouds->twisterPrefab = ObjectTemplate::Find(kTwisterTemplate);
    clouds->playerTransform = &hero;
    auto* clones = hero.AddComponent<ShadowCloneManager>();
    clones->shadowClonePrefab = ObjectTemplate::Find(kShadowCloneTemplate);
    clones->appearEffectPrefab = ObjectTemplate::Find("CloneAppearEffect");
    clones->playerTransform = &hero;
}

}  // namespace game
