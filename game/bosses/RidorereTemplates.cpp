/*
 * Builds the objects of the Ridorere fight and registers each builder under a name. A builder
 * assembles one object from components, sprites and sounds and fills in the public fields of its
 * controller. The objects refer to one another through names looked up with Named: the dormant
 * queen holds the phases and effects, the phases hold their shots, and the web ball holds its web,
 * so each string must match the one given in RegisterRidorereTemplates. Template names count the
 * phases from 0, controller classes from 1.
 */
#include "game/bosses/RidorereTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossHazardMark.h"
#include "game/bosses/BossRidorereController.h"
#include "game/bosses/BossRidorereTransition01.h"
#include "game/bosses/RidorereBugFlow.h"
#include "game/bosses/RidorereBullet.h"
#include "game/bosses/RidorereBullet3.h"
#include "game/bosses/RidorerePhase1Controller.h"
#include "game/bosses/RidorerePhase2Controller.h"
#include "game/bosses/RidorerePhase3Controller.h"
#include "game/bosses/RidorereWeb.h"
#include "game/content/EnemyEffects.h"
#include "game/content/HeroLook.h"
#include "game/content/RidorereLook.h"
#include "game/scenes/FieldBuilder.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;
using engine::Vec2;

// World units: the abdomen and thorax as drawn; the legs reach past it and do not count.
constexpr Vec2 kBodySize{2.7f, 1.9f};
constexpr float kBodyMass = 200;      // kg: the hero (20) and the insects do not shove her
constexpr float kWakeRadius = 3.8f;   // world units around the dormant queen
// Web balls leave from her middle: she turns by mirroring her picture, so a point off to one
// side would throw them from her back half the time.
constexpr Vec2 kMouth{0, 0.2f};
constexpr float kWebRadius = 1.05f;   // world units: the sticky circle, a little inside the drawing
constexpr float kSwarmRadius = 0.6f;  // world units: the solid ball that bounces off walls
constexpr float kStingRadius = 0.75f; // world units: the stinging cloud

ObjectTemplate Named(const char* name) { return ObjectTemplate::Find(name); }

engine::audio::AudioSource* AddSource(SceneObject& o) {
    auto* src = o.AddComponent<engine::audio::AudioSource>();
    src->playOnAwake = false;
    return src;
}

// Gives a shot its trail of fading puffs; web ball and thorn differ only in colour and size. It
// does not play by itself, and the caller stores the result in the shot's component.
engine::render::ParticleSystem* AddTrail(SceneObject* o, engine::Color colour, float size) {
    auto* trail = o->AddComponent<engine::render::ParticleSystem>();
    trail->playOnAwake = false;
    trail->emissionRate = 36;
    trail->startColor = colour;
    trail->startSpeed = 0.2f;
    trail->startSize = size;
    trail->endSizeFactor = 0.2f;
    trail->endAlphaFactor = 0;
    // Shorter than the pause before a burst ball is removed: no puff outlives it.
    trail->startLifetime = 0.3f;
    // In world space the puffs stay where they were emitted while the shot flies on; in local
    // space they would travel with it.
    trail->simulationSpace = engine::render::ParticleSystem::Space::World;
    // At 36 puffs a second, each living 0.3 s, about 11 are alive at once, so 14 leaves a little
    // room.
    trail->SetMaxParticles(14);
    trail->SetSortingOrder(content::kOverlayEffectOrder - 1);
    return trail;
}

// Dynamic, so that the static walls report the touch; a trigger, so it shoves nothing.
void AddShotBody(SceneObject* o, float radius) {
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    // Continuous detection keeps a small, fast shot from passing through a thin wall between two
    // physics steps.
    body->SetContinuousCollision(true);
    o->AddComponent<engine::CircleCollider2D>(radius)->SetIsTrigger(true);
}

SceneObject* AddChild(engine::Engine& e, SceneObject* parent, const char* name, Vec2 at) {
    SceneObject* child = e.CreateObject(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    child->GetTransform().SetLocalPosition(engine::Vec3(at));
    return child;
}

// The common part of the three fighting forms. Callers add the controller after this returns, so
// the Body2D that RidorerePhase3Controller::Awake looks up is already on the object.
SceneObject* PhaseBody(engine::Engine& e, const char* name, std::shared_ptr<const engine::render::AnimatorController> machine) {
    SceneObject* o = e.CreateObject(name);
    o->SetTag("Boss");
    o->SetLayer(engine::Layers::NameToLayer("Boss"));
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(kBodyMass);
    // Shifted by -0.2, the capsule covers x from -1.55 to 1.15 and y from -0.95 to 0.95 around the
    // object's centre.
    o->AddComponent<engine::CapsuleCollider2D>(kBodySize, engine::CapsuleDirection2D::Horizontal, Vec2{-0.2f, 0});
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(content::RidorereBodySprite());
    sr->SetSortingOrder(content::kCreatureOrder + 1);
    o->AddComponent<engine::render::Animator>(std::move(machine));
    return o;
}

SceneObject* BuildPhase0(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "RidorerePhase0", content::RidorereScuttleAnimator());
    const content::RidorereSounds sounds = content::RidorereSoundClips();
    auto* phase = o->AddComponent<RidorerePhase1Controller>();
    phase->sfxSource = AddSource(*o);
    phase->bulletPrefab = Named("RidorereWebBall");
    phase->bulletSpawnPoint = AddChild(e, o, "BulletSpawnPoint", kMouth);
    phase->footstepClip = sounds.footstep;
    phase->footstepVolume = 0.6f;
    phase->footstepPitchRange = {0.9f, 1.1f};
    phase->attackClip = sounds.hiss;
    return o;
}

// Unlike the other two phase builders, this one adds no audio source: the controller's own are
// added when it is created. Speed, radius and volumes stay at the defaults of
// RidorerePhase2Controller, so a change there changes the fight.
SceneObject* BuildPhase1(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "RidorerePhase1", content::RidorereFanAnimator());
    const content::RidorereSounds sounds = content::RidorereSoundClips();
    auto* phase = o->AddComponent<RidorerePhase2Controller>();
    phase->bulletPrefab = Named("RidorereWebBall");
    phase->bulletSpawnPoint = AddChild(e, o, "BulletSpawnPoint", kMouth);
    phase->idleLoopClip = sounds.chitter;
    phase->attackClip = sounds.hiss;
    return o;
}

SceneObject* BuildPhase2(engine::Engine& e) {
    SceneObject* o = PhaseBody(e, "RidorerePhase2", content::RidorereRampageAnimator());
    const content::RidorereSounds sounds = content::RidorereSoundClips();
    auto* phase = o->AddComponent<RidorerePhase3Controller>();
    phase->bulletPrefab = Named("RidorereThorn");
    SceneObject* orbit = content::BuildRidorereOrbit(e);
    orbit->GetTransform().SetParent(&o->GetTransform(), false);
    phase->orbitingEffect = orbit;
    // The controller reads only y and puts the swirl at local (0, -0.3) on each rampage frame, so
    // a position set on the orbit object here would be overwritten.
    phase->effectOffset = {0, -0.3f};
    SceneObject* dust = content::BuildRidorereDust(e);
    dust->GetTransform().SetParent(&o->GetTransform(), false);
    dust->GetTransform().SetLocalPosition({0, -0.6f, 0});
    phase->dustEffect = dust;
    // Two sources, because the loops overlap while they cross-fade and each needs a volume of its
    // own.
    auto* idle = AddSource(*o);
    idle->clip = sounds.chitter;
    auto* rage = AddSource(*o);
    rage->clip = sounds.rage;
    phase->idleLoopSource = idle;
    phase->attackLoopSource = rage;
    // Enraged, she glows.
    if (auto* sr = o->GetComponent<engine::render::SpriteRenderer>()) sr->SetColor({1, 0.7f, 0.74f, 1});
    return o;
}

// The ball itself holds the web and splash templates, so a phase only needs the ball's. The mark
// reaches 0.5, beyond the 0.28 of the collider.
SceneObject* BuildWebBall(engine::Engine& e) {
    SceneObject* o = e.CreateObject("RidorereWebBall");
    AddShotBody(o, 0.28f);
    o->AddComponent<engine::render::SpriteRenderer>(content::RidorereWebBallSprite())->SetSortingOrder(content::kOverlayEffectOrder);
    auto* ball = o->AddComponent<RidorereBullet>();
    ball->webPrefab = Named("RidorereWeb");
    ball->webSplashPrefab = Named("RidorereWebSplash");
    ball->trailParticles = AddTrail(o, {0.95f, 0.92f, 1, 0.8f}, 0.2f);
    o->AddComponent<BossHazardMark>()->radius = 0.5f;
    return o;
}

// A trigger circle without a Body2D: it lies still, lets the hero walk in and reports his entry
// and exit to RidorereWeb. The mark has exactly the sticky radius, so kWebRadius changes both.
SceneObject* BuildWeb(engine::Engine& e) {
    SceneObject* o = e.CreateObject("RidorereWeb");
    o->AddComponent<engine::CircleCollider2D>(kWebRadius)->SetIsTrigger(true);
    o->AddComponent<engine::render::SpriteRenderer>(content::RidorereWebSprite())->SetSortingOrder(content::kGroundEffectOrder);
    o->AddComponent<RidorereWeb>();
    o->AddComponent<BossHazardMark>()->radius = kWebRadius;
    return o;
}

// The body from AddShotBody must be on the root object, because
// RidorerePhase3Controller::FireThorn looks for it there to set the velocity.
SceneObject* BuildThorn(engine::Engine& e) {
    SceneObject* o = e.CreateObject("RidorereThorn");
    AddShotBody(o, 0.2f);
    o->AddComponent<engine::render::SpriteRenderer>(content::RidorereThornSprite())->SetSortingOrder(content::kOverlayEffectOrder);
    auto* thorn = o->AddComponent<RidorereBullet3>();
    thorn->trailEffect = AddTrail(o, {1, 0.45f, 0.15f, 0.8f}, 0.16f);
    o->AddComponent<BossHazardMark>()->radius = 0.45f;
    return o;
}

// Two circles do separate work: the solid one of radius 0.6 bounces off walls, and the sting of
// 0.75 reaches 0.15 further out to touch the hero. On the swarm layer the sting would ignore him.
SceneObject* BuildBugFlow(engine::Engine& e) {
    SceneObject* o = e.CreateObject("RidorereBugFlow");
    o->SetLayer(SwarmLayer());
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(1);
    o->AddComponent<engine::CircleCollider2D>(kSwarmRadius);
    // The sting is a trigger of its own on an ordinary layer, so that it meets the hero.
    SceneObject* sting = AddChild(e, o, "Sting", {});
    sting->AddComponent<engine::CircleCollider2D>(kStingRadius)->SetIsTrigger(true);
    o->AddComponent<RidorereBugFlow>();
    content::DressRidorereSwarm(o);
    o->AddComponent<BossHazardMark>()->radius = kStingRadius + 0.3f;
    return o;
}

// Adds the release of the swarms to the phase-change effect. The three points surround its centre,
// two above at about 2.6 units and one below at 2.4, which is outside the capsule of PhaseBody.
SceneObject* BuildPhaseChange(engine::Engine& e) {
    SceneObject* o = content::BuildRidorerePhaseChangeEffect(e);
    auto* release = o->AddComponent<BossRidorereTransition01>();
    release->bugFlowPrefab = Named("RidorereBugFlow");
    release->spawnPoint1 = AddChild(e, o, "SpawnPoint1", {-2.2f, 1.4f});
    release->spawnPoint2 = AddChild(e, o, "SpawnPoint2", {2.2f, 1.4f});
    release->spawnPoint3 = AddChild(e, o, "SpawnPoint3", {0, -2.4f});
    return o;
}

// The sleeping queen has a trigger but no Body2D and no solid collider; those come with the phase
// objects, which she holds in the order of their numbers.
SceneObject* BuildRidorere(engine::Engine& e) {
    SceneObject* o = e.CreateObject("Ridorere");
    // Neither tagged "Boss" nor on the "Boss" layer: weapons must not find the dormant queen.
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>(content::RidorereBodySprite());
    sr->SetSortingOrder(content::kCreatureOrder + 1);
    sr->SetColor({0.72f, 0.68f, 0.78f, 1});  // asleep in her web, dull
    o->AddComponent<engine::render::Animator>(engine::render::AnimatorController::PoseLoop(
        "RidorereSleep", {engine::render::ProceduralPose::Kind::Squash, 0.035f, 1, 0}, 3.5f));
    o->AddComponent<engine::CircleCollider2D>(kWakeRadius)->SetIsTrigger(true);
    auto* boss = o->AddComponent<BossRidorereController>();
    boss->phases = {Named("RidorerePhase0"), Named("RidorerePhase1"), Named("RidorerePhase2")};
    boss->bossAppearEffect = Named("RidorereAppearEffect");
    boss->phase01ChangeEffect = Named("RidorerePhaseChange");
    boss->phase02ChangeEffect = Named("RidorereFinalPhase");
    boss->bossDieEffect = Named("RidorereDeath");
    return o;
}

}  // namespace

// Finds the layer by name or claims the first unnamed one from 12 up, so once it is defined, later
// calls return the same number.
int SwarmLayer() {
    int layer = engine::Layers::NameToLayer("Swarm");
    if (layer < 0) {
        for (int l = 12; l < engine::Layers::kCount; ++l) {
            if (engine::Layers::LayerToName(l).empty()) {
                engine::Layers::Define(l, "Swarm");
                layer = l;
                break;
            }
        }
        // With no free layer the swarm falls back to layer 0. Returning before the loop below
        // leaves the collisions of other objects on that layer as they were.
        if (layer < 0) return 0;
    }
    const int walls = scenes::WallLayer();
    // The last argument is true for every layer but the walls', the swarm's own included, so
    // swarms also pass through one another. If the walls were layer 8, only l = 8 would get false.
    for (int l = 0; l < engine::Layers::kCount; ++l) engine::Physics2D::IgnoreLayerCollision(layer, l, l != walls);
    return layer;
}

void RegisterRidorereTemplates() {
    // The queen's template is registered last, so its presence means that the others are
    // registered as well; new templates belong above it.
    if (ObjectTemplate::Exists(kBossRidorereTemplate)) return;
    content::DefineSortingLayers();
    ObjectTemplate::Register("RidorereAppearEffect", content::BuildRidorereAppearEffect);
    ObjectTemplate::Register("RidorerePhaseChange", BuildPhaseChange);
    ObjectTemplate::Register("RidorereFinalPhase", content::BuildRidorereFinalPhaseEffect);
    ObjectTemplate::Register("RidorereDeath", content::BuildRidorereDeathEffect);
    ObjectTemplate::Register("RidorereWebSplash", content::BuildRidorereWebSplash);
    // Shots and webs come and go many times in a fight, so they are pooled, and their components
    // must clear old state before they are used again, as RidorereWeb does in OnReuse.
    ObjectTemplate::RegisterPooled("RidorereWebBall", BuildWebBall);
    ObjectTemplate::RegisterPooled("RidorereWeb", BuildWeb);
    ObjectTemplate::RegisterPooled("RidorereThorn", BuildThorn);
    ObjectTemplate::Register("RidorereBugFlow", BuildBugFlow);
    ObjectTemplate::Register("RidorerePhase0", BuildPhase0);
    ObjectTemplate::Register("RidorerePhase1", BuildPhase1);
    ObjectTemplate::Register("RidorerePhase2", BuildPhase2);
    ObjectTemplate::Register(kBossRidorereTemplate, BuildRidorere);
}

}  // namespace game
