/*
 * Turns the table of enemy kinds into pooled templates. RegisterEnemyTemplates registers the
 * effects first, gathers their handles into one bundle, then loads the table and registers a
 * builder for each kind whose look is known. A builder owns its copy of the kind and the bundle,
 * and BuildEnemy puts an enemy together from them whenever the builder is called. The flying kinds
 * of the same table are handed on at the end.
 */
#include "game/enemies/EnemyTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Beetle.h"
#include "game/content/EnemyEffects.h"
#include "game/content/IceMite.h"
#include "game/content/Mite.h"
#include "game/content/Roach.h"
#include "game/content/Stag.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyChase.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/EnemyLife.h"
#include "game/enemies/FlyEnemyTemplates.h"
#include "game/enemies/StatusEffects.h"

namespace game {
namespace {

// Exact, case-sensitive match; an unknown look gives null, which makes the caller leave the kind
// out. A new look needs its line here before the table can use it. The builders keep the returned
// pointer, so the style objects must live as long as the registered templates.
const content::InsectStyle* LookOf(const std::string& look) {
    if (look == "Mite") return &content::MiteStyle();
    if (look == "Beetle") return &content::BeetleStyle();
    if (look == "Stag") return &content::StagStyle();
    if (look == "Roach") return &content::RoachStyle();
    if (look == "IceMite") return &content::IceMiteStyle();
    return nullptr;
}

// One handle per effect, copied into every kind's builder, so all ground enemies share the same
// effect templates.
struct EffectTemplates {
    engine::ObjectTemplate death, stench, burn, fullFreeze, mintFreeze, honey, panic, popup;
};

// Works from the outside in: body and collider, sprite and animator, effect point, then the parts
// and the controller that carries the kind's numbers. It only reads the kind, so one builder can
// make any number of equal enemies.
engine::SceneObject* BuildEnemy(engine::Engine& e, const EnemyKind& kind, const content::InsectStyle& style,
                                const EffectTemplates& fx) {
    auto* o = e.CreateObject(kind.name);
    o->SetTag("Enemy");
    o->SetLayer(engine::Layers::NameToLayer("Enemy"));

    auto* body = o->AddComponent<engine::Body2D>();
    // Contacts would otherwise turn the body, and the sprite with it.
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
    // As a child the point follows the enemy. Its offset grows with the look: a style width of 2
    // puts it 0.3 from the centre.
    point->GetTransform().SetLocalPosition({0, style.width * 0.15f, 0});

    // The parts first: the controller binds whichever the kind lists when it wakes.
    if (kind.chase) o->AddComponent<EnemyChase>();
    if (kind.attack) o->AddComponent<EnemyAttack>();
    if (kind.life) o->AddComponent<EnemyLife>();
    if (kind.status) o->AddComponent<StatusEffects>();
    auto* enemy = o->AddComponent<EnemyController>();
    enemy->health = kind.health;
    enemy->moveSpeed = kind.moveSpeed;
    enemy->damage = kind.damage;
    enemy->attackRange = kind.attackRange;
    // The table's default of -1 takes the second branch, and so does 0: a radius of 0.3 then burns
    // at 0.65.
    enemy->burnRadius = kind.burnRadius > 0 ? kind.burnRadius : kind.radius + 0.35f;
    // These four are optional in the table; a kind that leaves one out keeps the controller's own
    // default, which is why they are not assigned outright.
    if (kind.attackCooldown) enemy->attackCooldown = *kind.attackCooldown;
    if (kind.freezeTimeAfterAttack) enemy->freezeTimeAfterAttack = *kind.freezeTimeAfterAttack;
    if (kind.freezeTimeAtStart) enemy->freezeTimeAtStart = *kind.freezeTimeAtStart;
    if (kind.freezeTimeAfterTakeDamage) enemy->freezeTimeAfterTakeDamage = *kind.freezeTimeAfterTakeDamage;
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

}  // namespace

void RegisterEnemyTemplates() {
    using engine::ObjectTemplate;
    // Markers, death pops, status visuals and damage numbers come and go all fight long: pooled.
    ObjectTemplate::RegisterPooled("EnemySpawnEffect", content::BuildSpawnMarker);
    ObjectTemplate::RegisterPooled("EnemyDeathEffect", content::BuildDeathPop);
    ObjectTemplate::RegisterPooled("StenchBangEffect", content::BuildStenchBang);
    ObjectTemplate::RegisterPooled("BurnEffect", content::BuildBurnEffect);
    ObjectTemplate::RegisterPooled("FullFreezeEffect", content::BuildFullFreezeEffect);
    ObjectTemplate::RegisterPooled("MintFreezeEffect", content::BuildMintFreezeEffect);
    ObjectTemplate::RegisterPooled("HoneySlowEffect", content::BuildHoneySlowEffect);
    ObjectTemplate::RegisterPooled("PanicEffect", content::BuildPanicEffect);
    ObjectTemplate::RegisterPooled("DamagePopup", content::BuildDamagePopup);

    // The initialiser goes by position, so this order must match the fields of EffectTemplates.
    // All of them have the same type: a swapped pair would compile and show the wrong visual.
    const EffectTemplates fx{ObjectTemplate::Named("EnemyDeathEffect"), ObjectTemplate::Named("StenchBangEffect"),
                             ObjectTemplate::Named("BurnEffect"),       ObjectTemplate::Named("FullFreezeEffect"),
                             ObjectTemplate::Named("MintFreezeEffect"), ObjectTemplate::Named("HoneySlowEffect"),
                             ObjectTemplate::Named("PanicEffect"),      ObjectTemplate::Named("DamagePopup")};
    // Not const, because the kinds and the flyers are moved out of it below.
    EnemyKindTable table = LoadEnemyKinds();
    for (EnemyKind& kind : table.kinds) {
        // Looked up while the kind is still whole; an unknown look skips this kind alone and the
        // loop goes on.
        const content::InsectStyle* style = LookOf(kind.look);
        if (!style) {
            engine::Log::Error("Enemy kinds: enemy kind '" + kind.name + "': 'look' names no known look.");
            continue;
        }
        // Copied out first, because the kind is moved into the builder within the same call and
        // its own name could be empty by the time it is read.
        const std::string name = kind.name;
        // The spawners replace every kill: each kind keeps its dead for the next one.
        ObjectTemplate::RegisterPooled(name, [kind = std::move(kind), style, fx](engine::Engine& e) {
            return BuildEnemy(e, kind, *style, fx);
        });
    }
    RegisterFlyEnemyTemplates(std::move(table.flyers));  // they wear the effects registered above
}

}  // namespace game
