/*
 * Builds the dogs, their shot and the hero's summoner from code and registers the builders by
 * name. Each dog builder starts from the shared body, adds its own movement component and lets
 * Wire fill in what all dogs need; the teen, adult and demon builders then add their blast or shot
 * parts. Templates refer to each other by name through ObjectTemplate::Find, so a name must be
 * spelled the same where it is registered and where it is looked up.
 */
#include "game/abilities/DogTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/DogMovement.h"
#include "game/abilities/DogMovementBig.h"
#include "game/abilities/DogMovementDemon.h"
#include "game/abilities/DogMovementPuppy.h"
#include "game/abilities/DogMovementTeen.h"
#include "game/abilities/DogShot.h"
#include "game/abilities/DogSummoner.h"
#include "game/abilities/SpiritDogMovement.h"
#include "game/content/DogLook.h"
#include "game/content/EnemyEffects.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;

// A layer mask for overlap queries, not a layer index; the dogs and the shot share it so that they
// hunt the same layer.
std::uint32_t Hunted() { return engine::Layers::GetMask({"Enemy"}); }

// The body every dog shares: dynamic so static walls report the touch, a trigger so it
// never shoves the swarm (or is shoved).
SceneObject* DogBody(engine::Engine& e, const char* name, const content::DogStyle& style, bool attackOnRun = false) {
    SceneObject* o = e.CreateObject(name);
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    // The radius scales with the style: a dog of length 2 gets a circle of radius 0.6.
    o->AddComponent<engine::CircleCollider2D>(style.length * 0.3f)->SetIsTrigger(true);
    o->AddComponent<engine::render::SpriteRenderer>()->SetSortingOrder(content::kCreatureOrder);
    // attackOnRun is passed through to the animator and is true for the spirit dog alone.
    o->AddComponent<engine::render::Animator>(content::DogAnimator(style, attackOnRun));
    return o;
}

void Wire(DogBase& dog) {
    // Common to every dog kind, so a new builder has to call Wire too, or its dog keeps the base
    // class's own values for these three fields.
    dog.enemyLayer = Hunted();
    dog.hitEffect = ObjectTemplate::Find("DogBiteEffect");
    dog.disappearEffect = ObjectTemplate::Find("DogDisappearEffect");
}

SceneObject* ShotPoint(SceneObject& dog, float length) {
    SceneObject* point = engine::CreateObject("ShotPoint");
    point->GetTransform().SetParent(&dog.GetTransform(), false);
    // Set in the dog's local space, ahead of its centre and a little above it: for a length of 2
    // the point lies at (1.1, 0.3). As a child it moves along with the dog.
    point->GetTransform().SetLocalPosition({length * 0.55f, length * 0.15f, 0});
    return point;
}

// For dogs that need nothing beyond the shared wiring. Dog must derive from DogBase, since Wire
// takes that type.
template <typename Dog>
SceneObject* BuildBiteDog(engine::Engine& e, const char* name, const content::DogStyle& style) {
    SceneObject* o = DogBody(e, name, style);
    Wire(*o->AddComponent<Dog>());
    return o;
}

SceneObject* BuildTeen(engine::Engine& e) {
    SceneObject* o = DogBody(e, "TeenDog", content::TeenDogStyle());
    auto* dog = o->AddComponent<DogMovementTeen>();
    Wire(*dog);
    dog->blastEffect = ObjectTemplate::Find("TeenBlastEffect");
    return o;
}

SceneObject* BuildAdult(engine::Engine& e) {
    const content::DogStyle& style = content::AdultDogStyle();
    SceneObject* o = DogBody(e, "AdultDog", style);
    auto* dog = o->AddComponent<DogMovement>();
    Wire(*dog);
    dog->shotPrefab = ObjectTemplate::Find("DogShot");
    // Uses the same style length as the body, so the muzzle keeps its place relative to the dog
    // when the style changes.
    dog->shotPoint = ShotPoint(*o, style.length);
    return o;
}

SceneObject* BuildSpirit(engine::Engine& e) {
    SceneObject* o = DogBody(e, "SpiritDog", content::SpiritDogStyle(), true);
    Wire(*o->AddComponent<SpiritDogMovement>());
    return o;
}

SceneObject* BuildDemon(engine::Engine& e) {
    const content::DogStyle& style = content::DemonDogStyle();
    SceneObject* o = DogBody(e, "DemonDog", style);
    auto* dog = o->AddComponent<DogMovementDemon>();
    Wire(*dog);
    // The same shot template as the adult dog's, so a change to BuildShot affects both.
    dog->shotPrefab = ObjectTemplate::Find("DogShot");
    dog->muzzleEffect = ObjectTemplate::Find("DemonMuzzleEffect");
    dog->shotPoint = ShotPoint(*o, style.length);
    return o;
}

SceneObject* BuildShot(engine::Engine& e) {
    SceneObject* o = content::BuildDogShotLook(e);
    o->SetName("DogShot");
    // Kinematic because DogShot::Update sets the position itself; the trigger collider below
    // supplies the touches that OnTriggerEnter2D handles.
    auto* body = o->AddComponent<engine::Body2D>(engine::BodyType2D::Kinematic);
    body->SetFreezeRotation(true);
    // This small circle serves only the touches in flight; the explosion uses explosionRadius in a
    // query of its own.
    o->AddComponent<engine::CircleCollider2D>(0.25f)->SetIsTrigger(true);
    auto* shot = o->AddComponent<DogShot>();
    shot->enemyLayer = Hunted();
    shot->explosionEffect = ObjectTemplate::Find("DogShotExplosion");
    return o;
}

}  // namespace

void RegisterDogTemplates() {
    // One name stands for the whole set, as all templates are registered together below. A
    // template registered elsewhere as "Puppy" would therefore make this call skip everything.
    if (ObjectTemplate::Exists("Puppy")) return;
    // Effects come first, then the shot, then the dogs, so each name a builder looks up is
    // registered before the builder itself. Keep that order when adding templates.
    ObjectTemplate::Register("DogAppearEffect", content::BuildDogAppearEffect);
    ObjectTemplate::Register("DogDisappearEffect", content::BuildDogDisappearEffect);
    ObjectTemplate::Register("DogBiteEffect", content::BuildDogBiteEffect);
    ObjectTemplate::Register("TeenBlastEffect", content::BuildTeenBlastEffect);
    ObjectTemplate::Register("DogShotExplosion", content::BuildDogShotExplosion);
    ObjectTemplate::Register("DemonMuzzleEffect", content::BuildDemonMuzzleEffect);
    ObjectTemplate::Register("DogShot", BuildShot);
    ObjectTemplate::Register("Puppy", [](engine::Engine& e) { return BuildBiteDog<DogMovementPuppy>(e, "Puppy", content::PuppyStyle()); });
    ObjectTemplate::Register("TeenDog", BuildTeen);
    ObjectTemplate::Register("AdultDog", BuildAdult);
    ObjectTemplate::Register("SpiritDog", BuildSpirit);
    ObjectTemplate::Register("BigDog", [](engine::Engine& e) { return BuildBiteDog<DogMovementBig>(e, "BigDog", content::BigDogStyle()); });
    ObjectTemplate::Register("DemonDog", BuildDemon);
}

void AttachDogSummoner(SceneObject& hero) {
    // Must come before the lookups below, which find the templates by the names registered here.
    RegisterDogTemplates();
    auto* summoner = hero.AddComponent<DogSummoner>();
    summoner->puppyPrefab = ObjectTemplate::Find("Puppy");
    summoner->teenDogPrefab = ObjectTemplate::Find("TeenDog");
    summoner->dogPrefab = ObjectTemplate::Find("AdultDog");
    summoner->spiritDogPrefab = ObjectTemplate::Find("SpiritDog");
    summoner->appearEffectPrefab = ObjectTemplate::Find("DogAppearEffect");
    // The hero is also the object carrying the summoner, so dogs appear around it either way;
    // setting it makes the link explicit.
    summoner->playerTransform = &hero;
}

}  // namespace game
