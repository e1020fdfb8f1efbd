/*
 * Builds the level hazards and the pieces they bring up, and registers each builder under a name.
 * Most hazards are chains: a placed object holds the template of its warning or its creature,
 * which may hold the next, as the crystal rock leads to its break effect and that to the hedgehog.
 * The links are made by name when an object is built, so a name in a builder must match its
 * registration at the end. Small helpers add the shared parts: drawing, sound, trigger zone,
 * kinematic body, particle burst and looping pose. Damage, timing and movement not set here keep
 * the component classes' defaults.
 */
#include "game/enemies/HazardTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ArenaLook.h"
#include "game/content/EnemyEffects.h"
#include "game/content/GroundThemes.h"
#include "game/content/HazardLooks.h"
#include "game/content/HeroLook.h"
#include "game/enemies/EnemyCatterpillar.h"
#include "game/enemies/Grabber.h"
#include "game/enemies/HedgeHogCrystal.h"
#include "game/enemies/HedgehogController.h"
#include "game/enemies/JumpingBugTrigger.h"
#include "game/enemies/LeafManager.h"
#include "game/enemies/RockBulletManager.h"
#include "game/enemies/SandBugManager.h"
#include "game/enemies/SandTrap.h"
#include "game/enemies/SporesManager.h"
#include "game/enemies/WallObstacle.h"
#include "game/scenes/FieldBuilder.h"
#include "game/skills/Crystal.h"

namespace game {
namespace {

using engine::Color;
using engine::ObjectTemplate;
using engine::SceneObject;
using engine::Vec2;
using namespace engine::render;
namespace c = content;

// Called from the builders, so the lookup happens when an object is built and not when its
// template is registered.
ObjectTemplate T(const char* name) { return ObjectTemplate::Find(name); }

SceneObject* Child(SceneObject* parent, const char* name, Vec2 at = {}) {
    SceneObject* o = engine::CreateObject(name);
    // With false the child does not try to hold its world place; the next line then sets its
    // offset from the parent.
    o->GetTransform().SetParent(&parent->GetTransform(), false);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

SpriteRenderer* Look(SceneObject* o, const Sprite& sprite, int order, int layer = 0) {
    auto* sr = o->AddComponent<SpriteRenderer>(sprite);
    sr->SetSortingOrder(order);
    // 0 stands for no choice and leaves the renderer on its default sorting layer. Ground marks
    // pass the shadow layer instead.
    if (layer) sr->SetSortingLayer(layer);
    return sr;
}

void Sound(SceneObject* o, const engine::audio::AudioClip* clip, float volume) {
    auto* s = o->AddComponent<engine::audio::AudioSource>();
    s->clip = clip;
    s->volume = volume;
    // The sound belongs to the object's appearance: it plays as the object comes up, with no call
    // from the hazard's code.
    s->playOnAwake = true;
}

// The radius is in the object's own units, so a scaled object has a scaled zone. Being a trigger,
// it reports touches and blocks nothing.
engine::CircleCollider2D* Zone(SceneObject* o, float radius) {
    auto* z = o->AddComponent<engine::CircleCollider2D>(radius);
    z->SetIsTrigger(true);
    return z;
}

// A moving hazard body: kinematic, so it meets the hero's body but pushes nothing.
void Mover(SceneObject* o, float radius) {
    o->AddComponent<engine::Body2D>(engine::BodyType2D::Kinematic);
    Zone(o, radius);
}

// One puff of about count particles. Callers can change the returned system afterwards, as the
// mound does to keep it running and the rock break to give it another sprite.
ParticleSystem* Burst(SceneObject* o, Color colour, int count, float speed, float size, float life) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.06f;
    // The rate that fits the whole count into the short duration: 18 particles in 0.06 seconds is
    // 300 a second. Duration must be set before this line, which divides by it.
    ps->emissionRate = static_cast<float>(count) / ps->duration;
    ps->startColor = colour;
    ps->startSpeed = speed;
    ps->speedVariation = 0.5f;
    ps->startSize = size;
    ps->sizeVariation = 0.4f;
    ps->startLifetime = life;
    ps->endAlphaFactor = 0;
    ps->drag = 3;
    // Particles already thrown stay where they are in the world if the object moves.
    ps->simulationSpace = ParticleSystem::Space::World;
    // A little room above the count, so that rounding in the emission does not cut the puff short.
    ps->SetMaxParticles(count + 4);
    ps->SetSortingOrder(c::kOverlayEffectOrder);
    return ps;
}

// Gives a still sprite a looping movement without drawn frames. It hands the object back so that a
// builder can end with this call.
SceneObject* PoseLooped(SceneObject* o, const char* name, ProceduralPose pose, float seconds) {
    o->AddComponent<Animator>(AnimatorController::PoseLoop(name, pose, seconds));
    return o;
}

// ---- caterpillar
SceneObject* BuildNest(engine::Engine&) {
    SceneObject* o = engine::CreateObject("CaterpillarNest");
    Look(o, c::ReedNestSprite(), c::kCreatureOrder - 1);
    // The hero wakes the nest from up to 2.5 units away, well outside the drawing's centre.
    Zone(o, 2.5f);
    auto* nest = o->AddComponent<CaterpillarNest>();
    nest->caterpillarPrefab = T("Caterpillar");
    nest->rustleEffect = T("NestRustle");
    return o;
}
SceneObject* BuildNestRustle(engine::Engine&) {
    SceneObject* o = engine::CreateObject("NestRustle");
    Look(o, c::WarningRingSprite(), c::kGroundEffectOrder, c::kShadowSortingLayer);
    o->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    Burst(o, {0.5f, 0.75f, 0.3f, 1}, 10, 2, 0.12f, 0.5f);
    return PoseLooped(o, "NestRustle", {ProceduralPose::Kind::Squash, 0.15f, 3, 0}, 0.6f);
}
SceneObject* BuildCaterpillar(engine::Engine&) {
    SceneObject* o = engine::CreateObject("Caterpillar");
    Look(o, c::CaterpillarSprite(), c::kCreatureOrder);
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(0.3f);
    Zone(o, 0.35f);
    PoseLooped(o, "CaterpillarCrawl", {ProceduralPose::Kind::Squash, 0.12f, 1, 0}, 0.3f);
    auto* cat = o->AddComponent<EnemyCatterpillar>();
    // Neither effect is among the templates registered below; both must be registered before a
    // caterpillar is built.
    cat->spawnEffect = T("EnemySpawnEffect");
    cat->disappearEffect = T("EnemyDeathEffect");
    return o;
}

// ---- leaves
SceneObject* BuildLeafFall(engine::Engine&) {
    SceneObject* o = engine::CreateObject("LeafFall");
    auto* m = o->AddComponent<LeafManager>();
    m->leafPrefab = T("Leaf");
    m->spawnY = 8;  // just over the top of a 14-unit field
    // Leaves start anywhere across a strip 22 units wide, centred on x = 0.
    m->spawnXMin = -11;
    m->spawnXMax = 11;
    m->spawnInterval = 1.2f;
    return o;
}
SceneObject* BuildLeaf(engine::Engine&) {
    // Counts on across all leaves built, so successive leaves ask for drawings 0, 1, 2 and so on
    // instead of sharing one.
    static int serial = 0;
    SceneObject* o = engine::CreateObject("Leaf");
    Look(o, c::LeafSprite(serial++), c::kOverlayEffectOrder - 1);
    Mover(o, 0.32f);
    PoseLooped(o, "LeafTumble", {ProceduralPose::Kind::Swing, 30, 1, 0}, 1.25f);
    o->AddComponent<Leaf>();
    return o;
}

// ---- jumping bugs
SceneObject* BuildAmbush(engine::Engine&) {
    SceneObject* o = engine::CreateObject("JumpingBugAmbush");
    // The box reaches 1.5 units from the centre each way.
    o->AddComponent<engine::BoxCollider2D>(Vec2{3, 3})->SetIsTrigger(true);
    auto* t = o->AddComponent<JumpingBugTrigger>();
    t->jumpingBugPrefab = T("JumpingBug");
    // The leap runs 9 units left and 6 down. Its middle, (0.5, 0.5), lies inside the trigger box,
    // so the bug crosses the place where the hero set it off. The tuft below repeats the starting
    // point; move the two together.
    t->jumpFrom = {5, 3.5f};
    t->jumpTo = {-4, -2.5f};
    // A tuft where the hopper waits: the place to watch.
    Look(Child(o, "Tuft", {5, 3.5f}), c::ReedNestSprite(), c::kCreatureOrder - 1)->SetColor({0.8f, 0.9f, 0.7f, 1});
    return o;
}
SceneObject* BuildJumpingBug(engine::Engine&) {
    SceneObject* o = engine::CreateObject("JumpingBug");
    // No sprite is set here, unlike on the objects dressed by Look: the animator supplies the
    // pictures.
    o->AddComponent<SpriteRenderer>()->SetSortingOrder(c::kOverlayEffectOrder - 1);
    o->AddComponent<Animator>(c::InsectAnimator(c::HopperStyle()));
    Mover(o, 0.4f);
    Sound(o, c::HopperLeapClip(), 0.5f);
    auto* bug = o->AddComponent<JumpingBugController>();
    bug->landEffect = T("JumpLandDust");
    bug->landingMarker = T("LandingMarker");
    o->GetTransform().SetLocalScale({-1, 1, 1});  // it leaps to the lower left
    return o;
}
SceneObject* BuildLandingMarker(engine::Engine&) {
    SceneObject* o = engine::CreateObject("LandingMarker");
    Look(o, c::WarningRingSprite(), c::kGroundEffectOrder, c::kShadowSortingLayer);
    o->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    return PoseLooped(o, "MarkerPulse", {ProceduralPose::Kind::Squash, 0.12f, 2, 0}, 0.5f);
}
// Shared by the landing dust and the rock's impact, so the name comes from the caller.
SceneObject* BuildDust(engine::Engine&, const char* name) {
    SceneObject* o = engine::CreateObject(name);
    Burst(o, {0.85f, 0.78f, 0.6f, 0.9f}, 16, 3, 0.18f, 0.35f);
    return o;
}

// ---- sand bugs
SceneObject* BuildSandBugNest(engine::Engine&) {
    SceneObject* o = engine::CreateObject("SandBugNest");
    // Wider than the ring of burrows at 3.5 units, so a hero standing on a burrow is already
    // inside the zone.
    Zone(o, 4);
    auto* m = o->AddComponent<SandBugManager>();
    m->sandBugAppearPrefab = T("SandBugMound");
    for (int k = 0; k < 3; ++k) {
        // 2.094 radians is a third of a turn, which spreads the three burrows evenly; the 0.5
        // turns the whole ring. The angles are 0.5, 2.594 and 4.688, and the first burrow lies at
        // about (3.07, 1.68).
        const float a = static_cast<float>(k) * 2.094f + 0.5f;
        SceneObject* p = Child(o, "Burrow", {std::cos(a) * 3.5f, std::sin(a) * 3.5f});
        // Faint, so that a waiting burrow reads differently from the full mound that announces a
        // bug.
        Look(p, c::SandMoundSprite(), c::kGroundEffectOrder, c::kShadowSortingLayer)->SetColor({1, 1, 1, 0.45f});
        p->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
        // The drawn burrows are themselves the spawn points, so what the player sees and where the
        // manager may act cannot drift apart.
        m->spawnPoints.emplace_back(p);
    }
    return o;
}
SceneObject* BuildMound(engine::Engine&) {
    SceneObject* o = engine::CreateObject("SandBugMound");
    Look(o, c::SandMoundSprite(), c::kGroundEffectOrder);
    // Looping turns the single puff into a steady spray. The rate stays at 14 in 0.06 seconds,
    // about 233 a second, so the limit of 18 live particles is what holds it back.
    Burst(o, {0.9f, 0.75f, 0.45f, 1}, 14, 1.6f, 0.14f, 0.6f)->looping = true;
    Sound(o, c::SandHissClip(), 0.5f);
    PoseLooped(o, "MoundHeave", {ProceduralPose::Kind::Squash, 0.2f, 3, 0}, 0.7f);
    o->AddComponent<SandBugAppear>()->sandBugPrefab = T("SandBug");
    return o;
}
SceneObject* BuildSandBug(engine::Engine&) {
    SceneObject* o = engine::CreateObject("SandBug");
    o->AddComponent<SpriteRenderer>()->SetSortingOrder(c::kCreatureOrder);
    o->AddComponent<Animator>(c::InsectAnimator(c::SandBugStyle()));
    // A solid body: it runs into walls (and bites there) and shoulders through the swarm.
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(0.8f);
    o->AddComponent<engine::CircleCollider2D>(0.3f);
    o->AddComponent<SandBug>();
    return o;
}
SceneObject* BuildSandPit(engine::Engine&) {
    SceneObject* o = engine::CreateObject("SandPit");
    // Order 0 on the shadow layer keeps the pit flat on the ground, beneath the warning marks that
    // use the same layer with the ground effect order.
    Look(o, c::SandPitSprite(), 0, c::kShadowSortingLayer);
    Zone(o, 1.4f);
    o->AddComponent<SandTrap>();
    return o;
}

// ---- grabber
SceneObject* BuildGrabberLair(engine::Engine&) {
    SceneObject* o = engine::CreateObject("GrabberLair");
    // The same crack drawing as the eruption, but faint and at 0.4 scale: a hint of where the
    // grabber waits. The eruption shows it at full size, 2.5 times as large.
    Look(o, c::GroundCrackSprite(), 0, c::kShadowSortingLayer)->SetColor({1, 1, 1, 0.3f});
    o->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    Zone(o, 2.5f);  // of the unscaled lair: 1 unit around the hole
    o->AddComponent<GrabberTrigger>()->grabberAppearEffect = T("GrabberCrack");
    return o;
}
SceneObject* BuildGrabberCrack(engine::Engine&) {
    SceneObject* o = engine::CreateObject("GrabberCrack");
    Look(o, c::GroundCrackSprite(), c::kGroundEffectOrder, c::kShadowSortingLayer);
    Burst(o, {0.5f, 0.35f, 0.2f, 1}, 20, 3, 0.16f, 0.5f);
    // One pass takes 1 second, the same as the crack's default destroyDelay, so the quake plays
    // once before the object goes.
    PoseLooped(o, "CrackQuake", {ProceduralPose::Kind::Squash, 0.06f, 4, 0}, 1);
    o->AddComponent<GrabberAppearEffect>()->grabberPrefab = T("Grabber");
    return o;
}
SceneObject* BuildGrabber(engine::Engine&) {
    SceneObject* o = engine::CreateObject("Grabber");
    Look(o, c::GrabberClawsSprite(), c::kCreatureOrder + 1);
    // This also adds the Animator that Grabber looks for when it starts; without one it logs an
    // error.
    PoseLooped(o, "ClawsSnap", {ProceduralPose::Kind::Squash, 0.18f, 2, 0}, 1);
    Sound(o, c::GrabberSnapClip(), 0.6f);
    // No body or collider is needed: the strike is a circle query around the object's position.
    o->AddComponent<Grabber>();
    return o;
}

// ---- rocks
SceneObject* BuildRockThrower(engine::Engine&) {
    SceneObject* o = engine::CreateObject("RockThrower");
    auto* m = o->AddComponent<RockBulletManager>();
    m->rockPrefab = T("Rock");
    // Two piles, 4 units to either side of the thrower. Each is both the drawing and a point to
    // throw from.
    for (float x : {-4.0f, 4.0f}) {
        SceneObject* pile = Child(o, "RockPile", {x, 0});
        Look(pile, c::RockPileSprite(), c::kCreatureOrder - 1);
        m->shotPoints.emplace_back(pile);
    }
    return o;
}
SceneObject* BuildRock(engine::Engine&) {
    SceneObject* o = engine::CreateObject("Rock");
    Look(o, c::RockSprite(), c::kOverlayEffectOrder);
    Mover(o, 0.25f);
    auto* rock = o->AddComponent<RockBullet>();
    rock->impactEffect = T("RockImpact");
    rock->landingMarker = T("LandingMarker");
    // A separate child, because the rock is drawn over the creatures while its shadow has to lie
    // on the ground layer.
    SceneObject* shadow = engine::CreateObject("RockShadow");
    Look(shadow, c::GroundShadowSprite(), 0, c::kShadowSortingLayer);
    shadow->GetTransform().SetParent(&o->GetTransform(), false);
    rock->shadow = shadow;
    return o;
}
SceneObject* BuildRockImpact(engine::Engine& e) {
    // The common dust puff with a thud added, under its own name.
    SceneObject* o = BuildDust(e, "RockImpact");
    Sound(o, c::RockThudClip(), 0.6f);
    return o;
}

// ---- spores
SceneObject* BuildMushroom(engine::Engine&) {
    SceneObject* o = engine::CreateObject("SporeMushroom");
    Look(o, c::MushroomSprite(), c::kCreatureOrder - 1);
    auto* m = o->AddComponent<SporesManager>();
    m->sporePrefab = T("Spore");
    // The mushroom itself is the point its spores come from.
    m->spawnPoint = o;
    // The bounds sit on a child so that they can have a layer of their own while the mushroom
    // keeps its layer. The box only marks an area, 8 units to each side and 5 up and down: as a
    // trigger it blocks nothing, and its layer keeps it out of ordinary raycasts.
    SceneObject* bounds = Child(o, "SporeBounds");
    auto* box = bounds->AddComponent<engine::BoxCollider2D>(Vec2{16, 10});
    box->SetIsTrigger(true);
    bounds->SetLayer(engine::Layers::NameToLayer("Ignore Raycast"));
    m->movementBounds = box;
    return o;
}
SceneObject* BuildSpore(engine::Engine&) {
    SceneObject* o = engine::CreateObject("Spore");
    Mover(o, 0.45f);
    // The spore has no sprite renderer; this cloud is all the player sees of it.
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->SetSprite(c::SporeGlowSprite());
    // With a lifetime of 1.1 seconds, 36 a second keeps about 40 particles alive, under the limit
    // of 48 set below. Raise one and the limit must follow, or the cloud thins out.
    ps->emissionRate = 36;
    ps->startColor = {0.78f, 1, 0.4f, 0.85f};
    ps->startSpeed = 0.3f;
    ps->speedVariation = 0.6f;
    ps->startSize = 0.75f;
    ps->sizeVariation = 0.35f;
    ps->startLifetime = 1.1f;
    ps->endAlphaFactor = 0.15f;
    ps->endSizeFactor = 1.3f;
    ps->shapeRadius = 0.3f;
    ps->rotationVariation = 3.2f;
    // Local, unlike the bursts: the cloud travels with the spore, so the picture stays over the
    // collider that touches the hero.
    ps->simulationSpace = ParticleSystem::Space::Local;
    ps->SetMaxParticles(48);
    ps->SetSortingOrder(c::kOverlayEffectOrder + 1);
    auto* spore = o->AddComponent<Spore>();
    spore->particles = ps;
    Sound(o, c::SporePuffClip(), 0.4f);
    return o;
}

// ---- walls
SceneObject* BuildWall(bool upright) {
    SceneObject* o = engine::CreateObject(upright ? "RockWallV" : "RockWallH");
    o->SetTag("Obstacle");
    o->SetLayer(scenes::WallLayer());
    // The unit direction the wall runs in; the collider and the stones both follow it, so one
    // builder serves both walls.
    const Vec2 along = upright ? Vec2{0, 1} : Vec2{1, 0};
    o->AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{along * -3.0f, along * 3.0f});
    for (int k = 0; k <= 8; ++k) {
        // Nine stones 0.75 apart cover the collider exactly, from -3 to -3 + 8 * 0.75 = 3. A
        // change to the length needs both lines changed.
        SceneObject* stone = Child(o, "Stone", along * (-3.0f + 0.75f * static_cast<float>(k)));
        // Runs through four drawings in turn: 0, 1, 2, 3, then 0 again.
        Look(stone, c::BorderPieceSprite(c::FindGroundTheme("rocky"), k % 4), c::kCreatureOrder - 2);
    }
    o->AddComponent<WallObstacle>();
    return o;
}

// ---- the crystal rock and its hedgehog
SceneObject* BuildCrystalRock(engine::Engine&) {
    SceneObject* o = engine::CreateObject("CrystalRock");
    o->SetTag("Destructible");
    o->SetLayer(engine::Layers::NameToLayer("Destructible"));
    auto* sr = Look(o, c::CrystalRockSprite(), c::kCreatureOrder);
    // A body, so that the hero's (kinematic) shots meet it; heavy enough that nothing shoves it.
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(500);
    body->SetLinearDrag(50);
    // Solid, not a trigger: the hero and the creatures have to walk around the rock.
    o->AddComponent<engine::CircleCollider2D>(0.6f);
    auto* rock = o->AddComponent<HedgeHogCrystal>();
    // The rock gets its renderer and two materials, a plain one and a white flash, so that it can
    // swap between them without looking anything up.
    rock->spriteRenderer = sr;
    rock->defaultMaterial = Material::Default();
    rock->flashMaterial = Material::Flash({1, 1, 1, 1});
    rock->destructionEffectPrefab = T("RockBreak");
    return o;
}
SceneObject* BuildRockBreak(engine::Engine&) {
    SceneObject* o = engine::CreateObject("RockBreak");
    auto* shards = Burst(o, {0.6f, 0.58f, 0.55f, 1}, 18, 5, 0.2f, 0.6f);
    shards->SetSprite(c::RockShardSprite());
    // A second particle system on the same object: pale glints among the shards. Only the first
    // was given the shard sprite.
    Burst(o, {0.6f, 1, 1, 1}, 14, 3.5f, 0.12f, 0.45f);
    Sound(o, c::RockShatterClip(), 0.7f);
    auto* fx = o->AddComponent<DestructionEffect>();
    // The effect, not the rock, holds the hedgehog's template, because the effect comes up in the
    // rock's place.
    fx->hedgehogPrefab = T("Hedgehog");
    // The crystal belongs to another set of templates; where that is not registered, the field
    // stays empty.
    if (ObjectTemplate::Exists(kCrystalTemplate)) fx->crystalPrefab = T(kCrystalTemplate);
    return o;
}
SceneObject* BuildHedgehog(engine::Engine&) {
    SceneObject* o = engine::CreateObject("Hedgehog");
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(2);
    // A solid collider, so walls and other bodies stop the hedgehog.
    o->AddComponent<engine::CircleCollider2D>(0.38f);
    o->AddComponent<SpriteRenderer>()->SetSortingOrder(c::kCreatureOrder);
    o->AddComponent<Animator>(c::HedgehogAnimator());
    o->AddComponent<HedgehogController>()->hitEffect = T("HedgehogHit");
    return o;
}

}  // namespace

void RegisterHazardTemplates() {
    // Makes a second call do nothing. "CrystalRock" is registered last, so finding it means that
    // the whole set went through; keep it last, or change the name tested here.
    if (ObjectTemplate::Exists("CrystalRock")) return;
    // Pieces first: the hazards find them by name when they are built.
    ObjectTemplate::Register("NestRustle", BuildNestRustle);
    ObjectTemplate::Register("Caterpillar", BuildCaterpillar);
    ObjectTemplate::RegisterPooled("Leaf", BuildLeaf);  // one a second, for the whole level
    ObjectTemplate::Register("LandingMarker", BuildLandingMarker);
    // BuildDust needs a name as well as the engine, so a lambda fits it to the form that Register
    // expects.
    ObjectTemplate::Register("JumpLandDust", [](engine::Engine& e) { return BuildDust(e, "JumpLandDust"); });
    ObjectTemplate::Register("JumpingBug", BuildJumpingBug);
    ObjectTemplate::Register("SandBug", BuildSandBug);
    // Each piece follows the ones it names: the bug before its mound, the grabber before its
    // crack, the hedgehog before the rock break.
    ObjectTemplate::Register("SandBugMound", BuildMound);
    ObjectTemplate::Register("Grabber", BuildGrabber);
    ObjectTemplate::Register("GrabberCrack", BuildGrabberCrack);
    ObjectTemplate::Register("RockImpact", BuildRockImpact);
    ObjectTemplate::RegisterPooled("Rock", BuildRock);
    ObjectTemplate::Register("Spore", BuildSpore);
    ObjectTemplate::Register("HedgehogHit", [](engine::Engine&) {
        SceneObject* o = engine::CreateObject("HedgehogHit");
        auto* sr = o->AddComponent<SpriteRenderer>(c::HitBurstSprite());
        sr->SetSortingOrder(c::kOverlayEffectOrder);
        o->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
        return o;
    });
    ObjectTemplate::Register("Hedgehog", BuildHedgehog);
    ObjectTemplate::Register("RockBreak", BuildRockBreak);

    // From here on come the starting points of the chains, which no builder above refers to.
    ObjectTemplate::Register("CaterpillarNest", BuildNest);
    ObjectTemplate::Register("LeafFall", BuildLeafFall);
    ObjectTemplate::Register("JumpingBugAmbush", BuildAmbush);
    ObjectTemplate::Register("SandBugNest", BuildSandBugNest);
    ObjectTemplate::Register("SandPit", BuildSandPit);
    ObjectTemplate::Register("GrabberLair", BuildGrabberLair);
    ObjectTemplate::Register("RockThrower", BuildRockThrower);
    ObjectTemplate::Register("SporeMushroom", BuildMushroom);
    ObjectTemplate::Register("RockWallH", [](engine::Engine&) { return BuildWall(false); });
    ObjectTemplate::Register("RockWallV", [](engine::Engine&) { return BuildWall(true); });
    ObjectTemplate::Register("CrystalRock", BuildCrystalRock);
}

}  // namespace game
