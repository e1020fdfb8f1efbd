#include "game/enemies/EnemyTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Beetle.h"
#include "game/content/EnemyEffects.h"
#include "game/content/Mite.h"
#include "game/content/Stag.h"
#include "game/enemies/EnemyController.h"
#include "game/player/HeroDamageRoutes.h"

namespace game {
namespace {

struct EnemyKind {
    const char* name;
    const content::InsectStyle& (*style)();
    int health;
    float moveSpeed;    // world units per second
    int damage;
    float attackRange;  // world units
    float radius;       // world units, the body's circle
    float mass;         // kg: heavier kinds shove lighter ones aside
};

constexpr EnemyKind kKinds[] = {
    {"Mite", &content::MiteStyle, 10, 3.6f, 4, 1.0f, 0.17f, 0.4f},
    {"Beetle", &content::BeetleStyle, 50, 3.0f, 10, 1.5f, 0.3f, 1.0f},
    {"Stag", &content::StagStyle, 160, 1.8f, 20, 1.8f, 0.42f, 3.0f},
};

struct EffectTemplates {
    engine::ObjectTemplate death, stench, burn, fullFreeze, mintFreeze, honey, panic, popup;
};

engine::SceneObject* BuildEnemy(engine::Engine& e, const EnemyKind& kind, const EffectTemplates& fx) {
    const content::InsectStyle& style = kind.style();
    auto* o = e.CreateObject(kind.name);
    o->SetTag("Enemy");
    o->SetLayer(engine::Layers::NameToLayer("Enemy"));

    auto* body = o->AddComponent<engine::Body2D>();
    body->SetFreezeRotation(true);
    body->SetMass(kind.mass);
    body->SetLinearDrag(2);
    o->AddComponent<engine::CircleCollider2D>(kind.radius);

    auto animator = content::InsectAnimator(style);
    auto* sr = o->AddComponent<engine::render::SpriteRenderer>();
    sr->SetSortingOrder(content::kCreatureOrder);
    o->AddComponent<engine::render::Animator>(animator);

    auto* point = e.CreateObject("EffectPoint");
    point->GetTransform().SetParent(&o->GetTransform(), false);
    point->GetTransform().SetLocalPosition({0, style.width * 0.15f, 0});

    auto* enemy = o->AddComponent<EnemyController>();
    enemy->health = kind.health;
    enemy->moveSpeed = kind.moveSpeed;
    enemy->damage = kind.damage;
    enemy->attackRange = kind.attackRange;
    enemy->burnRadius = kind.radius + 0.35f;
    enemy->effectPoint = point;
    enemy->deathEffectPrefab = fx.death;
    enemy->stenchBangEffectPrefab = fx.stench;
    enemy->burnEffectPrefab = fx.burn;
    enemy->fullFreezeEffectPrefab = fx.fullFreeze;
    enemy->mintFreezeEffectPrefab = fx.mintFreeze;
    enemy->honeySlowEffectPrefab = fx.honey;
    enemy->panicEffectPrefab = fx.panic;
    enemy->damagePopupPrefab = fx.popup;
    // By name: the crystal's template may be registered after the enemies'.
    enemy->crystalPrefab = engine::ObjectTemplate::Named("Crystal");
    return o;
}

bool DamageGroundEnemy(engine::Collider2D& target, int damage) {
    EnemyController* enemy = target.Object().GetComponentInParent<EnemyController>();
    if (!enemy) return false;
    enemy->TakeDamage(damage);
    return true;
}

}  // namespace

void RegisterEnemyTemplates() {
    using engine::ObjectTemplate;
    // Markers, death pops and damage numbers come and go all fight long: pooled.
    ObjectTemplate::RegisterPooled("EnemySpawnEffect", content::BuildSpawnMarker);
    ObjectTemplate::RegisterPooled("EnemyDeathEffect", content::BuildDeathPop);
    ObjectTemplate::Register("StenchBangEffect", content::BuildStenchBang);
    ObjectTemplate::Register("BurnEffect", content::BuildBurnEffect);
    ObjectTemplate::Register("FullFreezeEffect", content::BuildFullFreezeEffect);
    ObjectTemplate::Register("MintFreezeEffect", content::BuildMintFreezeEffect);
    ObjectTemplate::Register("HoneySlowEffect", content::BuildHoneySlowEffect);
    ObjectTemplate::Register("PanicEffect", content::BuildPanicEffect);
    ObjectTemplate::RegisterPooled("DamagePopup", content::BuildDamagePopup);

    const EffectTemplates fx{ObjectTemplate::Named("EnemyDeathEffect"), ObjectTemplate::Named("StenchBangEffect"),
                             ObjectTemplate::Named("BurnEffect"),       ObjectTemplate::Named("FullFreezeEffect"),
                             ObjectTemplate::Named("MintFreezeEffect"), ObjectTemplate::Named("HoneySlowEffect"),
                             ObjectTemplate::Named("PanicEffect"),      ObjectTemplate::Named("DamagePopup")};
    for (const EnemyKind& kind : kKinds)
        ObjectTemplate::Register(kind.name, [&kind, fx](engine::Engine& e) { return BuildEnemy(e, kind, fx); });

    HeroDamageRoutes::AddEnemyReceiver(&DamageGroundEnemy);
}

}  // namespace game
