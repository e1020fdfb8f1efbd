/*
 * Registers builders for the summon objects under fixed names and sets up the three managers that
 * use them. A builder starts from a look made by the content code or from a bare object, adds the
 * behaviour component and fills its template fields through ObjectTemplate::Find. Templates thus
 * refer to each other by name, and registration follows those links, with the used template before
 * its user. BuildSummonManagers registers everything first and then hands the finished templates
 * to the managers.
 */
#include "game/abilities/SummonTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/BirdMovement.h"
#include "game/abilities/BirdSummoner.h"
#include "game/abilities/HoneyBullet.h"
#include "game/abilities/HoneyFlowManager.h"
#include "game/abilities/HoneyLineController.h"
#include "game/abilities/HoneyPot.h"
#include "game/abilities/HoneyPotManager.h"
#include "game/abilities/HoneyShotBullet.h"
#include "game/abilities/HoneyTurretBullet.h"
#include "game/abilities/Mine.h"
#include "game/abilities/MineBullet.h"
#include "game/content/BirdLook.h"
#include "game/content/HeroLook.h"
#include "game/content/HoneyLook.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;

// These names stay inside this file, where the builders and managers pick the effects up; the
// names shared with other code are in the header.
constexpr const char* kHoneySplashTemplate = "HoneySplash";
constexpr const char* kHoneyPuffTemplate = "HoneyPotPuff";
constexpr const char* kHoneyLineEndTemplate = "HoneyLineEnd";
constexpr const char* kBirdHitTemplate = "BirdHit";
constexpr const char* kMineCountdownTemplate = "MineCountdown";
constexpr const char* kMineExplosionTemplate = "MineExplosion";
constexpr const char* kMineFizzleTemplate = "MineFizzle";

constexpr engine::Vec3 kPotMouth{0, 0.45f, 0};  // the shoot point, from the pot's foot
// Pushes sized for this world's insects (1 kg, drag 2), as the gun's 1.5 pop: the bird's
// blow and the lob's splash shove a bug about a unit and a half, a honey drop less.
constexpr float kBirdKnockback = 3;
constexpr float kLobKnockback = 2.5f;
constexpr float kDropKnockback = 1.5f;

// Makes an object that reports touches without being pushed about: the body is kinematic, its
// rotation is frozen, and the circle is a trigger, so it overlaps things instead of colliding with
// them.
void TriggerBody(SceneObject& o, float radius) {
    o.AddComponent<engine::Body2D>(engine::BodyType2D::Kinematic)->SetFreezeRotation(true);
    o.AddComponent<engine::CircleCollider2D>(radius)->SetIsTrigger(true);
}

SceneObject* BuildPot(engine::Engine& e) {
    SceneObject* o = content::BuildHoneyPotLook(e);
    o->SetName(kHoneyPotTemplate);
    SceneObject* mouth = e.CreateObject("ShootPoint");
    mouth->GetTransform().SetParent(&o->GetTransform(), false);
    // The position is local to the pot, so the mouth follows wherever the pot is placed: an
    // unscaled, unrotated pot at (2, 1) shoots from (2, 1.45).
    mouth->GetTransform().SetLocalPosition(kPotMouth);
    auto* pot = o->AddComponent<HoneyPot>();
    // Both kinds of bullet are wired in here, so their templates have to be registered before this
    // builder runs.
    pot->bulletPrefab = ObjectTemplate::Find(kHoneyBulletTemplate);
    pot->turretBulletPrefab = ObjectTemplate::Find(kHoneyTurretBulletTemplate);
    pot->shootPoint = mouth;
    return o;
}

SceneObject* BuildLob(engine::Engine& e) {
    SceneObject* o = content::BuildHoneyBlobLook(e);
    o->SetName(kHoneyBulletTemplate);
    auto* blob = o->AddComponent<HoneyBullet>();
    blob->impactEffect = ObjectTemplate::Find(kHoneySplashTemplate);
    // The trail is the particle system on the blob itself, which the look builder is expected to
    // have added, not a separate template.
    blob->trail = o->GetComponent<engine::render::ParticleSystem>();
    blob->knockbackForce = kLobKnockback;
    return o;
}

// Builds both straight-flying shots, which differ in their component, name and collider. A type
// used as Shot must have the fields honeyEffect and knockbackForce, or the template does not
// compile.
template <typename Shot>
SceneObject* BuildStraight(engine::Engine& e, const char* name, bool touches) {
    SceneObject* o = content::BuildHoneyDropLook(e);
    o->SetName(name);
    // Only a shot that asks for touches gets a body and trigger here; of the two registered below,
    // the turret bullet does and the shot bullet does not.
    if (touches) TriggerBody(*o, 0.12f);
    auto* shot = o->AddComponent<Shot>();
    shot->honeyEffect = ObjectTemplate::Find(kHoneySplashTemplate);
    shot->knockbackForce = kDropKnockback;
    return o;
}

SceneObject* BuildLine(engine::Engine& e) {
    // The sorting layers are defined before the line is put on one of them, so this builder does
    // not depend on a look builder having done it earlier.
    content::DefineSortingLayers();
    SceneObject* o = e.CreateObject(kHoneyLineTemplate);
    auto* line = o->AddComponent<engine::render::LineRenderer>();
    line->SetSprite(content::HoneyLineSprite());
    line->SetWidth(0.3f);
    line->SetSortingLayer(content::kEffectSortingLayer);
    auto* controller = o->AddComponent<HoneyLineController>();
    controller->hitEffect = ObjectTemplate::Find(kHoneySplashTemplate);
    controller->endPointEffect = ObjectTemplate::Find(kHoneyLineEndTemplate);
    return o;
}

SceneObject* BuildBird(engine::Engine& e) {
    SceneObject* o = content::BuildBirdLook(e);
    o->SetName(kBirdTemplate);
    auto* voice = o->AddComponent<engine::audio::AudioSource>();
    // Keeps the scream from sounding as soon as a bird is created; the source is handed to
    // BirdMovement below as screamSound.
    voice->playOnAwake = false;
    voice->clip = content::BirdScreamClip();
    auto* bird = o->AddComponent<BirdMovement>();
    // The mask joins three layers, so frozen enemies and bosses are included beside ordinary ones.
    // An enemy kind on a new layer has to be added here for the bird to find it.
    bird->enemyLayer = engine::Layers::GetMask({"Enemy", "FrozenEnemies", "Boss"});
    bird->hitEffect = ObjectTemplate::Find(kBirdHitTemplate);
    bird->knockbackForce = kBirdKnockback;
    // This makes a chain of templates: the bird refers to the mine, and the mine to its pellet,
    // countdown and two effects.
    bird->minePrefab = ObjectTemplate::Find(kMineTemplate);
    bird->screamSound = voice;
    return o;
}

SceneObject* BuildMine(engine::Engine& e) {
    SceneObject* o = content::BuildMineLook(e);
    o->SetName(kMineTemplate);
    // The mine gets no trigger body from this builder, unlike its pellets, which get one of radius
    // 0.12 in BuildMineBullet.
    auto* mine = o->AddComponent<Mine>();
    mine->explosionEffect = ObjectTemplate::Find(kMineExplosionTemplate);
    mine->disappearEffect = ObjectTemplate::Find(kMineFizzleTemplate);
    mine->bulletPrefab = ObjectTemplate::Find(kMineBulletTemplate);
    mine->countdownTextPrefab = ObjectTemplate::Find(kMineCountdownTemplate);
    return o;
}

SceneObject* BuildMineBullet(engine::Engine& e) {
    SceneObject* o = content::BuildMinePelletLook(e);
    o->SetName(kMineBulletTemplate);
    TriggerBody(*o, 0.12f);
    o->AddComponent<MineBullet>();
    return o;
}

}  // namespace

void RegisterSummonTemplates() {
    // The pot is registered last, so its presence shows that an earlier call got through the whole
    // list. A template added after it would break that reading.
    if (ObjectTemplate::Exists(kHoneyPotTemplate)) return;
    // Shots, mines and splashes come and go many times a second: pooled.
    ObjectTemplate::RegisterPooled(kHoneySplashTemplate, content::BuildHoneySplash);
    ObjectTemplate::Register(kHoneyPuffTemplate, content::BuildHoneyPotPuff);
    ObjectTemplate::Register(kHoneyLineEndTemplate, content::BuildHoneyLineEnd);
    ObjectTemplate::RegisterPooled(kBirdHitTemplate, content::BuildBirdHitPuff);
    ObjectTemplate::Register(kMineCountdownTemplate, content::BuildMineCountdownText);
    ObjectTemplate::RegisterPooled(kMineExplosionTemplate, content::BuildMineExplosion);
    ObjectTemplate::Register(kMineFizzleTemplate, content::BuildMineFizzle);
    // The order from here on matters: shots come after the splash they look up, the mine after its
    // pellet, the bird after the mine, and the pot after both of its bullets.
    ObjectTemplate::RegisterPooled(kHoneyBulletTemplate, BuildLob);
    // The lambda fills in the name and the touch flag, because a registered builder receives
    // nothing but the engine.
    ObjectTemplate::RegisterPooled(kHoneyTurretBulletTemplate,
                             [](engine::Engine& e) { return BuildStraight<HoneyTurretBullet>(e, kHoneyTurretBulletTemplate, true); });
    ObjectTemplate::RegisterPooled(kHoneyShotBulletTemplate,
                             [](engine::Engine& e) { return BuildStraight<HoneyShotBullet>(e, kHoneyShotBulletTemplate, false); });
    ObjectTemplate::Register(kHoneyLineTemplate, BuildLine);
    ObjectTemplate::RegisterPooled(kMineBulletTemplate, BuildMineBullet);
    ObjectTemplate::RegisterPooled(kMineTemplate, BuildMine);
    ObjectTemplate::Register(kBirdTemplate, BuildBird);
    ObjectTemplate::Register(kHoneyPotTemplate, BuildPot);
}

void BuildSummonManagers(engine::Engine& engine, SceneObject* hero, engine::Vec2 halfSize) {
    // Has to come before the Find calls below, which look up the names registered here. On later
    // levels the call returns at once.
    RegisterSummonTemplates();
    SceneObject* root = engine.CreateObject("Summons");

    SceneObject* potObject = engine.CreateObject("HoneyPotManager");
    // The managers hang under one root object, so the level's summon objects stay together in the
    // scene.
    potObject->GetTransform().SetParent(&root->GetTransform(), false);
    auto* pots = potObject->AddComponent<HoneyPotManager>();
    pots->honeyPotPrefab = ObjectTemplate::Find(kHoneyPotTemplate);
    pots->playerTransform = hero;
    // The same puff serves for the pot's arrival and its removal, here and in the flow manager.
    pots->spawnEffectPrefab = ObjectTemplate::Find(kHoneyPuffTemplate);
    pots->disappearEffectPrefab = ObjectTemplate::Find(kHoneyPuffTemplate);

    SceneObject* flowObject = engine.CreateObject("HoneyFlowManager");
    flowObject->GetTransform().SetParent(&root->GetTransform(), false);
    auto* flow = flowObject->AddComponent<HoneyFlowManager>();
    // The flow manager uses the same pot template as the pot manager, so a change in BuildPot
    // reaches both skills.
    flow->honeyPotPrefab = ObjectTemplate::Find(kHoneyPotTemplate);
    flow->honeyLinePrefab = ObjectTemplate::Find(kHoneyLineTemplate);
    flow->playerTransform = hero;
    flow->spawnEffectPrefab = ObjectTemplate::Find(kHoneyPuffTemplate);
    flow->disappearEffectPrefab = ObjectTemplate::Find(kHoneyPuffTemplate);

    SceneObject* birdObject = engine.CreateObject("BirdSummoner");
    birdObject->GetTransform().SetParent(&root->GetTransform(), false);
    auto* birds = birdObject->AddComponent<BirdSummoner>();
    birds->birdPrefab = ObjectTemplate::Find(kBirdTemplate);
    // Only the bird summoner takes the level's size; the two honey managers are given the hero
    // instead.
    birds->FitInside(halfSize);
}

}  // namespace game
