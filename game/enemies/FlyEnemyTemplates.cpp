/*
 * Turns each row of flying enemy kinds into two templates: the flyer, and the shot it fires under
 * the flyer's name plus "Shot". The row's look is resolved once, at registration, to a pair of
 * functions that supply the drawings. The builders run later, when a template is built, and so
 * work from their own copies of the row. The flyer finds its shot and its effects by name at that
 * point, so those names must be registered before the first flyer is built.
 */
#include "game/enemies/FlyEnemyTemplates.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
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

// The look's drawing and its shot's.
struct FlyerLook {
    // Plain functions rather than finished drawings: nothing is drawn until a builder calls them.
    const content::FlyerStyle& (*style)();
    SceneObject* (*shot)(engine::Engine&);
};

// The match is exact, upper and lower case included: "wasp" gives nullopt, and the caller then
// drops the row.
std::optional<FlyerLook> LookOf(const std::string& look) {
    if (look == "Wasp") return FlyerLook{&content::WaspStyle, &content::BuildStingerLook};
    if (look == "Gnat") return FlyerLook{&content::GnatStyle, &content::BuildPelletLook};
    return std::nullopt;
}

SceneObject* BuildShot(engine::Engine& e, const FlyerKind& kind, const FlyerLook& look) {
    SceneObject* o = look.shot(e);
    o->SetName(kind.name + "Shot");
    // Dynamic, so that the static walls report the touch; a trigger, so it shoves nothing.
    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    // A shot can cover more than its own width in one step; continuous collision keeps it from
    // passing through a thin wall.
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

// Health, speed, range and cooldown come from the row; what the row does not carry, such as the
// freeze times, keeps FlyEnemy's class defaults.
SceneObject* BuildFlyer(engine::Engine& e, const FlyerKind& kind, const FlyerLook& look) {
    const content::FlyerStyle& style = look.style();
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
    // With false the child keeps its local position, here the origin, so shots leave from the
    // flyer's centre.
    muzzle->GetTransform().SetParent(&o->GetTransform(), false);
    SceneObject* point = e.CreateObject("EffectPoint");
    point->GetTransform().SetParent(&o->GetTransform(), false);
    // Three tenths of the drawing's width above the centre: a flyer 2 units wide shows its panic
    // visual 0.6 up.
    point->GetTransform().SetLocalPosition({0, style.width * 0.3f, 0});

    auto* flyer = o->AddComponent<FlyEnemy>();
    flyer->health = kind.health;
    flyer->moveSpeed = kind.moveSpeed;
    flyer->attackRange = kind.attackRange;
    flyer->attackCooldown = kind.attackCooldown;
    // This name must match the one the shot is registered under below.
    flyer->bulletPrefab = ObjectTemplate::Find(kind.name + "Shot");
    flyer->shotPoint = muzzle;
    flyer->effectPoint = point;
    flyer->deathEffectPrefab = ObjectTemplate::Find("EnemyDeathEffect");
    flyer->stenchBangEffectPrefab = ObjectTemplate::Find("StenchBangEffect");
    flyer->mintFreezeEffectPrefab = ObjectTemplate::Find("MintFreezeEffect");
    flyer->panicEffectPrefab = ObjectTemplate::Find("PanicEffect");
    flyer->damagePopupPrefab = ObjectTemplate::Find("DamagePopup");
    // The crystal is optional: when no such template is registered, the field stays empty.
    if (ObjectTemplate::Exists("Crystal")) flyer->crystalPrefab = ObjectTemplate::Find("Crystal");
    return o;
}

}  // namespace

void RegisterFlyEnemyTemplates(std::vector<FlyerKind> kinds) {
    for (FlyerKind& kind : kinds) {
        const std::optional<FlyerLook> look = LookOf(kind.look);
        if (!look) {
            engine::Log::Error("Enemy kinds: flying kind '" + kind.name + "': 'look' names no known look.");
            continue;
        }
        // Copied because the second registration moves the row, and its name with it, into the
        // lambda.
        const std::string name = kind.name;
        // This lambda copies the row and the next one moves it, so the two lines cannot trade
        // places. Both capture by value, since they outlive the loop.
        ObjectTemplate::Register(name + "Shot", [kind, look = *look](engine::Engine& e) { return BuildShot(e, kind, look); });
        ObjectTemplate::RegisterPooled(name, [kind = std::move(kind), look = *look](engine::Engine& e) { return BuildFlyer(e, kind, look); });
    }
}

}  // namespace game
