#include "game/enemies/FlyEnemyTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/EnemyEffects.h"
#include "game/content/FlyerLook.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/FlyEnemy.h"

namespace game {
namespace {

using engine::ObjectTemplate;
using engine::SceneObject;

struct FlyerKind {
    const char* name;
    const content::FlyerStyle& (*style)();
    const char* shot;
    SceneObject* (*shotLook)(engine::Engine&);
    int health;
    float moveSpeed;     // world units per second
    float attackRange;   // world units
    float attackCooldown;  // seconds
    float shotSpeed;     // world units per second
    int shotDamage;
    float shotRadius;    // world units
    float radius;        // world units, the body's circle
};

constexpr FlyerKind kKinds[] = {
    {"Wasp", &content::WaspStyle, "WaspStinger", &content::BuildStingerLook, 40, 2.6f, 5.0f, 2.2f, 6, 12, 0.12f, 0.3f},
    {"Gnat", &content::GnatStyle, "GnatPellet", &content::BuildPelletLook, 15, 4.2f, 4.0f, 1.3f, 9, 4, 0.08f, 0.18f},
};

SceneObject* BuildShot(engine::Engine& e, const FlyerKind& kind) {
    SceneObject* o = kind.shotLook(e);
    o->SetName(kind.shot);
    // Dynamic, so that the static walls report the touch; a trigger, so it shoves nothing.
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetContinuousCollision(true);
    o->AddComponent<engine::CircleCollider2D>(kind.shotRadius)->SetIsTrigger(true);
    auto* sound = o->AddComponent<engine::audio::AudioSource>();
    sound->clip = content::StingerShotClip();
    sound->volume = 0.4f;
    auto* bullet = o->AddComponent<Bullet>();
    bullet->speed = kind.shotSpeed;
    bullet->damage = kind.shotDamage;
    return o;
}

SceneObject* BuildFlyer(engine::Engine& e, const FlyerKind& kind) {
    const content::FlyerStyle& style = kind.style();
    SceneObject* o = e.CreateObject(kind.name);
    o->SetTag("Enemy");
    o->SetLayer(engine::Layers::NameToLayer("Enemy"));
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetLinearDrag(4);  // a push fades fast in the air
    o->AddComponent<engine::CircleCollider2D>(kind.radius)->SetIsTrigger(true);
    // Over the ground creatures: it flies.
    o->AddComponent<engine::render::SpriteRenderer>()->SetSortingOrder(content::kCreatureOrder + 5);
    o->AddComponent<engine::render::Animator>(content::FlyerAnimator(style));

    SceneObject* muzzle = e.CreateObject("ShotPoint");
    muzzle->GetTransform().SetParent(&o->GetTransform(), false);
    SceneObject* point = e.CreateObject("EffectPoint");
    point->GetTransform().SetParent(&o->GetTransform(), false);
    point->GetTransform().SetLocalPosition({0, style.width * 0.3f, 0});

    auto* flyer = o->AddComponent<FlyEnemy>();
    flyer->health = kind.health;
    flyer->moveSpeed = kind.moveSpeed;
    flyer->attackRange = kind.attackRange;
    flyer->attackCooldown = kind.attackCooldown;
    flyer->bulletPrefab = ObjectTemplate::Find(kind.shot);
    flyer->shotPoint = muzzle;
    flyer->effectPoint = point;
    flyer->deathEffectPrefab = ObjectTemplate::Find("EnemyDeathEffect");
    flyer->stenchBangEffectPrefab = ObjectTemplate::Find("StenchBangEffect");
    flyer->mintFreezeEffectPrefab = ObjectTemplate::Find("MintFreezeEffect");
    flyer->panicEffectPrefab = ObjectTemplate::Find("PanicEffect");
    flyer->damagePopupPrefab = ObjectTemplate::Find("DamagePopup");
    if (ObjectTemplate::Exists("Crystal")) flyer->crystalPrefab = ObjectTemplate::Find("Crystal");
    return o;
}

}  // namespace

void RegisterFlyEnemyTemplates() {
    if (ObjectTemplate::Exists("Wasp")) return;
    for (const FlyerKind& kind : kKinds) {
        ObjectTemplate::Register(kind.shot, [&kind](engine::Engine& e) { return BuildShot(e, kind); });
        ObjectTemplate::Register(kind.name, [&kind](engine::Engine& e) { return BuildFlyer(e, kind); });
    }
}

}  // namespace game
