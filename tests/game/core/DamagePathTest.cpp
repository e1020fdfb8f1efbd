// Every weapon and ability of the hero reaches every kind of damageable thing the same way:
// the weapon's own code finds the Damageable on what it struck and hands it a Hit.
#include <functional>
#include <string>

#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/BulletController.h"
#include "game/abilities/FireBall.h"
#include "game/abilities/RicochetBulletController.h"
#include "game/bosses/BossPhaseMachine.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/SkillId.h"
#include "tests/game/player/HeroFixture.h"

namespace damage_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::StatusKind;

// The destructible rock and the shadow clone as they take hits: what reached them.
struct RecordingTarget : engine::Component, game::Damageable {
    int damageTaken = 0;
    int hits = 0;
    StatusKind status = StatusKind::None;
    bool TakeHit(const game::Hit& hit) override {
        damageTaken += hit.amount;
        ++hits;
        if (hit.status != StatusKind::None) status = hit.status;
        return true;
    }
};
struct StandInDestructible : RecordingTarget {};
struct StandInClone : RecordingTarget {};

// What one target kind showed after a hit.
struct Seen {
    int damage = 0;
    bool reached = false;
    StatusKind status = StatusKind::None;
};

class DamagePathTest : public hero_test::HeroWorld {
public:
    void SetUp() override {
        HeroWorld::SetUp();
        game::RegisterAbilityTemplates();
        // The hero's own gun stays silent: each hit of the table is the only one in flight.
        hero->GetComponentInChildren<game::FireBall>()->SetEnabled(false);
    }

    // Dressed alike (tag and layer "Enemy", the collider on a child) so that every weapon's
    // own targeting accepts them: what differs is only what answers the hit.
    engine::SceneObject* Dress(engine::SceneObject* root, Vec2 at) {
        root->GetTransform().SetPosition(Vec3(at));
        root->AddComponent<engine::Body2D>()->SetFreezeRotation(true);  // bullets meet bodies
        auto* hurtbox = Create("Hurtbox");
        hurtbox->SetTag("Enemy");
        hurtbox->SetLayer(engine::Layers::NameToLayer("Enemy"));
        hurtbox->GetTransform().SetParent(&root->GetTransform(), false);
        hurtbox->AddComponent<engine::CircleCollider2D>(0.3f);
        return root;
    }

    struct Target {
        engine::SceneObject* object = nullptr;
        std::function<Seen()> seen;
    };

    Target MakeGroundEnemy(Vec2 at) {
        engine::Engine::ConstructionScope scope(engine());
        auto* o = Create("Enemy");
        o->SetTag("Enemy");
        o->SetLayer(engine::Layers::NameToLayer("Enemy"));
        o->GetTransform().SetPosition(Vec3(at));
        o->AddComponent<engine::Body2D>()->SetFreezeRotation(true);
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        auto* e = o->AddComponent<game::EnemyController>();
        e->health = 1000;
        e->moveSpeed = 0;    // stands
        e->attackRange = 0;  // and never swings
        engine::Ref<game::EnemyController> ref = e;
        return {o, [ref] {
                    const game::EnemyController& enemy = *ref;
                    const StatusKind status = enemy.isBurned       ? StatusKind::Burn
                                              : enemy.isMintFrozen ? StatusKind::MintFreeze
                                                                   : StatusKind::None;
                    const int damage = 1000 - enemy.health;
                    return Seen{damage, damage > 0 || status != StatusKind::None, status};
                }};
    }

    template <typename T>
    Target MakeRecorded(Vec2 at) {
        auto* o = Dress(Create("Recorded"), at);
        engine::Ref<T> ref = o->AddComponent<T>();
        return {o, [ref] { return Seen{ref->damageTaken, ref->hits == 1, ref->status}; }};
    }

    // A boss in a test phase: two bands, the routine of the first one live.
    Target MakeBoss(Vec2 at) {
        auto* o = Dress(Create("Boss"), at);
        auto* boss = o->AddComponent<game::BossPhaseMachine>();
        boss->maxHealth = boss->currentHealth = 1000;
        boss->phases = {{500, [](game::BossPhaseMachine&) -> engine::Routine { for (;;) co_await engine::NextFrame(); }},
                        {0, {}}};
        boss->Begin();
        auto hits = std::make_shared<int>(0);
        boss->onDamaged.Subscribe([hits](int) { ++*hits; });
        engine::Ref<game::BossPhaseMachine> ref = boss;
        return {o, [ref, hits] { return Seen{1000 - ref->currentHealth, *hits == 1 && ref->currentPhaseIndex == 0, StatusKind::None}; }};
    }

    void Bullet(Vec2 at) {
        engine::Instantiate(engine::ObjectTemplate::Find(game::kFireballBulletTemplate), Vec3(at - Vec2{2, 0}));
        StepSeconds(0.5f);
    }
    void Ricochet(Vec2 at) {
        auto* r = engine::Instantiate(engine::ObjectTemplate::Find(game::kRicochetBulletTemplate), Vec3(at - Vec2{1, 0}))
                      ->GetComponent<game::RicochetBulletController>();
        StepFrames(1);
        r->direction = {1, 0, 0};  // straight at the target, past its inert time
        r->startTime = engine::Time::time() - 0.1f;
        StepSeconds(0.4f);
    }
    void HyperDash(Vec2) {
        GiveDash(12, 1, /*hyper=*/true);
        move->Dash();
        StepSeconds(0.4f);
    }
    void Lightning(Vec2) { move->CastLightning(); }
    void ShieldBurn(engine::SceneObject& target) {
        if (!health()->isFireShieldActive) {
            store->skillPoints += 1;
            store->UpgradeSkill(store->SkillById(game::SkillId::FireShield));
        }
        health()->OnTriggerEnter2D(*target.GetComponentInChildren<engine::Collider2D>());
    }
    game::PlayerHealth* health() const { return hero->GetComponent<game::PlayerHealth>(); }
};

TEST_F(DamagePathTest, EveryHitKindReachesEveryDamageableKindThroughTheOneInterface) {
    enum class Kind { Bullet, Ricochet, HyperDash, Lightning, ShieldBurn };
    struct HitCase {
        Kind kind;
        const char* name;
        int minDamage, maxDamage;
        StatusKind status;  // on those that take statuses (not bosses)
    };
    const HitCase hits[] = {
        {Kind::Bullet, "bullet", 5, 7, StatusKind::None},
        {Kind::Ricochet, "ricochet", 2, 2, StatusKind::None},
        {Kind::HyperDash, "hyper dash", 10, 10, StatusKind::None},
        {Kind::Lightning, "lightning", 5, 5, StatusKind::None},
        {Kind::ShieldBurn, "shield burn", 0, 0, StatusKind::Burn},  // last: the shield stays up
    };
    struct TargetCase {
        const char* name;
        Target (DamagePathTest::*make)(Vec2);
        bool takesStatus;
    };
    const TargetCase targets[] = {
        {"ground enemy", &DamagePathTest::MakeGroundEnemy, true},
        {"destructible", &DamagePathTest::MakeRecorded<StandInDestructible>, true},
        {"clone", &DamagePathTest::MakeRecorded<StandInClone>, true},
        {"boss phase", &DamagePathTest::MakeBoss, false},
    };
    const Vec2 at{1.2f, 0};  // within the dash's and the lightning's reach, clear of the hero
    for (const HitCase& h : hits) {
        for (const TargetCase& t : targets) {
            SCOPED_TRACE(std::string(h.name) + " on " + t.name);
            Target target = (this->*t.make)(at);
            StepFrames(1);
            switch (h.kind) {
                case Kind::Bullet: Bullet(at); break;
                case Kind::Ricochet: Ricochet(at); break;
                case Kind::HyperDash: HyperDash(at); break;
                case Kind::Lightning: Lightning(at); break;
                case Kind::ShieldBurn: ShieldBurn(*target.object); break;
            }
            const Seen seen = target.seen();
            EXPECT_TRUE(seen.reached);
            EXPECT_GE(seen.damage, h.minDamage);
            EXPECT_LE(seen.damage, h.maxDamage);
            EXPECT_EQ(seen.status, t.takesStatus ? h.status : StatusKind::None);
            engine::Destroy(target.object);
            for (auto* b : engine::FindObjectsOfType<game::BulletController>()) engine::Destroy(&b->Object());
            for (auto* r : engine::FindObjectsOfType<game::RicochetBulletController>()) engine::Destroy(&r->Object());
            StepFrames(1);
        }
    }
}

// The boss seam: the bands pick the phase routine; a hit that leaves a band switches it, the
// last hit stops it and reports the defeat, and later hits are refused.
TEST_F(DamagePathTest, ABossPhaseMachineSwitchesRoutinesByHealthBands) {
    auto* boss = Create("Boss")->AddComponent<game::BossPhaseMachine>();
    boss->maxHealth = boss->currentHealth = 600;
    std::vector<std::string> ran;
    auto phase = [&ran](const char* name) {
        return [&ran, name](game::BossPhaseMachine&) -> engine::Routine {
            for (;;) {
                ran.emplace_back(name);
                co_await engine::NextFrame();
            }
        };
    };
    boss->phases = {{400, phase("first")}, {200, phase("second")}, {0, phase("third")}};
    int defeats = 0;
    boss->onDefeated.Subscribe([&defeats] { ++defeats; });

    struct Case {
        int damage;
        int health, phase;
        const char* running;
    };
    const Case cases[] = {{0, 600, 0, "first"}, {200, 400, 1, "second"}, {1, 399, 1, "second"},
                          {199, 200, 2, "third"}, {500, 0, 2, nullptr}};
    boss->Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        game::Hit hit;
        hit.amount = c.damage;
        if (c.damage > 0) {
            EXPECT_TRUE(boss->TakeHit(hit));
        }
        ran.clear();
        StepFrames(2);
        EXPECT_EQ(boss->currentHealth, c.health);
        EXPECT_EQ(boss->currentPhaseIndex, c.phase);
        if (c.running) {
            EXPECT_FALSE(ran.empty());
            EXPECT_EQ(ran, std::vector<std::string>(ran.size(), c.running)) << "only the live phase runs";
        } else {
            EXPECT_TRUE(ran.empty()) << "a defeated boss runs nothing";
        }
    }
    EXPECT_EQ(defeats, 1);
    game::Hit late;
    late.amount = 5;
    EXPECT_FALSE(boss->TakeHit(late));
    EXPECT_TRUE(boss->IsBossDefeated());
}

}  // namespace
}  // namespace damage_test
