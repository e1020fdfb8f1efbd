/*
 * Checks the timed pulses: a growing ring, a mint wave that freezes and pushes, and the launchers
 * that release them once a period while their skill is active. Rings and waves are instantiated
 * from templates and left to run, so radius and damage can be followed step by step. The launcher
 * tests switch the skill in the store instead and count what appears. Sixty frames make a second
 * here, which lets the expected values be worked out by hand.
 */
#include <cmath>
#include <vector>

#include "game/skills/AbilitySkill.h"
#include "game/abilities/AoeAttack.h"
#include "game/abilities/MintWave.h"
#include "game/abilities/MintWaveAttack.h"
#include "game/abilities/PulseTemplates.h"
#include "game/abilities/WaveAttack.h"
#include "game/core/Damageable.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

using engine::Vec2;
using game::EnemyController;
using game::MintWave;
using game::WaveAttack;

// A boss phase's stand-in: records what reaches it.
class BossStandIn : public engine::Component, public game::Damageable {
public:
    // Amounts in order of arrival, so a test can check both how often and how hard it was struck.
    std::vector<int> hits;
    // Returning true reports the hit as taken.
    bool TakeHit(const game::Hit& hit) override {
        hits.push_back(hit.amount);
        return true;
    }
};

class PulseTest : public AbilitiesWorld {
protected:
    void SetUp() override {
        AbilitiesWorld::SetUp();
        game::RegisterPulseTemplates();
    }

    // The damage is set after instantiation but before any frame has run, so the ring has not
    // struck anything with its template's value.
    WaveAttack* Ring(Vec2 at, float damage = 15) {
        engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kAoeRingTemplate), engine::Vec3(at));
        auto* ring = o->GetComponent<WaveAttack>();
        ring->damage = damage;
        return ring;
    }
};

TEST_F(PulseTest, RingGrowsToItsRadiusThenKeepsGrowingWhileFadingButStrikesNothingMore) {
    EnemyController* near = MakeEnemy({6, 0}, 100);
    EnemyController* far = MakeEnemy({0, 16}, 100);  // inside the faded ring, never struck
    WaveAttack* ring = Ring({0, 0});
    // This reference turns false once the object is destroyed. The raw ring pointer gives no such
    // sign and must not be used after that point.
    engine::Ref<engine::SceneObject> object = &ring->Object();

    StepFrames(15);  // a quarter second: 22 units per second
    // 22 x 0.25 = 5.5, still short of the near enemy at 6.
    EXPECT_NEAR(ring->currentRadius, 5.5f, 0.05f);
    EXPECT_EQ(near->health, 100);
    StepFrames(15);
    // After half a second the ring reaches 22 x 0.5 = 11, its full radius. It has passed the near
    // enemy once, for 15, and now starts to fade.
    EXPECT_NEAR(ring->currentRadius, 11, 1e-3f);
    EXPECT_TRUE(ring->isFading);
    EXPECT_EQ(near->health, 85);
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 11, 1e-3f);  // the picture is the hit circle

    StepFrames(29);
    ASSERT_TRUE(object);
    // By frame 59 the radius is 11 + 22 x 29 / 60, about 21.6. That is well past the far enemy at
    // 16, so its untouched health shows that a fading ring no longer strikes.
    EXPECT_NEAR(ring->currentRadius, 11 + 22 * 29.0f / 60, 0.05f);
    StepFrames(2);
    EXPECT_FALSE(object);  // one second in all
    EXPECT_EQ(far->health, 100);
    EXPECT_EQ(near->health, 85);
}

TEST_F(PulseTest, RingDamageRoundsHalfToEvenAndNeverBelowOne) {
    struct Case {
        float damage;
        int dealt;
    };
    // 0.4 would round to 0 and is raised to 1. The ties go to the even neighbour, 2.5 down to 2
    // and 3.5 up to 4.
    for (const Case c : {Case{0.4f, 1}, Case{2.5f, 2}, Case{3.5f, 4}, Case{15, 15}}) {
        EnemyController* enemy = MakeEnemy({2, 0}, 100);
        Ring({0, 0}, c.damage);
        // Outlasts the ring's one-second life, so no old ring can reach the next case's enemy.
        StepSeconds(1.1f);
        EXPECT_EQ(enemy->health, 100 - c.dealt) << c.damage;
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(PulseTest, RingStrikesEachTargetOncePerRingAndAnEnemyOnABossLayerAsAnEnemy) {
    EnemyController* enemy = MakeEnemy({3, 0}, 100);
    engine::SceneObject* boss = Create("Boss");
    boss->SetLayer(engine::Layers::NameToLayer("Boss"));
    boss->GetTransform().SetPosition(Vec2{0, 4});
    boss->AddComponent<engine::CircleCollider2D>(1.0f);
    auto* phaseA = boss->AddComponent<BossStandIn>();
    auto* phaseB = boss->AddComponent<BossStandIn>();  // a boss object may carry several controllers

    WaveAttack* ring = Ring({0, 0});
    // The enemy now matches both masks and could be struck once as an enemy and once as a boss. A
    // health of 85 and not 70 shows that it counts once.
    ring->bossLayer |= engine::Layers::GetMask({"Enemy"});  // the enemy lies on both kinds of layer
    StepSeconds(1.1f);

    EXPECT_EQ(enemy->health, 85);
    // Both components on the one boss object receive the hit, each exactly once.
    EXPECT_EQ(phaseA->hits, std::vector<int>{15});
    EXPECT_EQ(phaseB->hits, std::vector<int>{15});

    Ring({0, 0});  // a second ring strikes them again
    StepSeconds(1.1f);
    EXPECT_EQ(enemy->health, 70);
    EXPECT_EQ(phaseA->hits.size(), 2u);
}

TEST_F(PulseTest, MintWaveDropsTheFractionFreezesAndPushesEveryEnemyItPasses) {
    EnemyController* first = MakeEnemy({3, 0}, 100);
    EnemyController* second = MakeEnemy({6, 0.3f}, 100);
    EnemyController* aside = MakeEnemy({3, 4}, 100);
    engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kMintWaveTemplate), {});
    // The fraction is cut off, not rounded as the ring does it: 3.9 deals 3 and leaves 97, where
    // rounding would leave 96.
    o->GetComponent<MintWave>()->damage = 3.9f;
    StepSeconds(0.6f);

    // The nearest enemy is at (3, 0), straight along +x, so the wave's angle is 0. The one at (3,
    // 4) is 5 away and lies off that path.
    EXPECT_NEAR(o->GetTransform().Rotation(), 0, 1e-3f);  // turned to the nearest
    for (EnemyController* e : {first, second}) {
        EXPECT_EQ(e->health, 97);
        EXPECT_TRUE(e->isMintFrozen);
        // The push follows the wave's own direction, here +x.
        EXPECT_GT(e->GetComponent<engine::Body2D>()->Velocity().x, 0);
    }
    EXPECT_EQ(aside->health, 100);
    EXPECT_FALSE(aside->isMintFrozen);
}

TEST_F(PulseTest, WithNoEnemyTheMintLauncherKeepsCountingAndEachWaveVanishesAtOnce) {
    auto* launcher = Create("Hero")->AddComponent<game::MintWaveAttack>();
    launcher->effectPrefab = engine::ObjectTemplate::Find(game::kMintWaveTemplate);
    Activate(store->mintWaveSkill());
    StepSeconds(2.9f);
    EXPECT_NEAR(launcher->timeBtwShots, 0.1f, 0.02f);
    StepSeconds(0.2f);
    // The 3 s countdown ran out 0.1 s ago and began again, so 2.9 s remain. The wave it released
    // found no target and has already gone.
    EXPECT_NEAR(launcher->timeBtwShots, 2.9f, 0.02f);  // it pulsed and started over
    EXPECT_TRUE(engine::FindObjectsOfType<MintWave>().empty());
}

TEST_F(PulseTest, TakingAPulseSkillBringsTheFirstPulseAFullPeriodLater) {
    struct Case {
        const char* name;
        float period;  // seconds
        bool aoe;
    };
    // Without a target the wave would vanish at once and the count of 1 below could not be
    // reached.
    MakeEnemy({4, 0});  // the mint wave's target
    for (const Case c : {Case{"AoE ring", 5, true}, Case{"mint wave", 3, false}}) {
        engine::SceneObject* hero = Create("Hero");
        game::PulseLauncher* launcher = nullptr;
        game::Skill* skill = nullptr;
        if (c.aoe) {
            launcher = hero->AddComponent<game::AoeAttack>();
            launcher->effectPrefab = engine::ObjectTemplate::Find(game::kAoeRingTemplate);
            skill = store->aoeAttackSkill();
        } else {
            launcher = hero->AddComponent<game::MintWaveAttack>();
            launcher->effectPrefab = engine::ObjectTemplate::Find(game::kMintWaveTemplate);
            skill = store->mintWaveSkill();
        }
        launcher->startTimeBtwShots = c.period;
        // Counts both kinds of pulse, so the same checks serve either launcher.
        auto pulses = [&] {
            return engine::FindObjectsOfType<WaveAttack>().size() + engine::FindObjectsOfType<MintWave>().size();
        };
        // Longer than a full period. If the launcher counted down without its skill, a pulse would
        // be due as soon as the skill arrives.
        StepSeconds(c.period + 2);  // untaken, the launcher waits
        EXPECT_EQ(pulses(), 0u) << c.name;

        skill->ApplyEffect();
        // The two steps bracket the period: nothing 0.1 s before it, exactly one pulse 0.1 s after
        // it.
        StepSeconds(c.period - 0.1f);
        EXPECT_EQ(pulses(), 0u) << c.name;
        StepSeconds(0.2f);
        EXPECT_EQ(pulses(), 1u) << c.name;

        // The skill lives in the shared store and outlasts the hero, so it is reset by hand before
        // the next case.
        skill->Reset();
        engine::Destroy(hero);
        StepSeconds(3.5f);  // the last pulse ends
    }
}

TEST_F(PulseTest, TheHeroShipsTheAoeLauncherAtTheCardsFiveSeconds) {
    game::AttachPulseLaunchers(*Create("Hero"));
    // Instance() is dereferenced on the next line, so a missing launcher has to end the test here.
    ASSERT_TRUE(game::AoeAttack::Instance());
    EXPECT_EQ(game::AoeAttack::Instance()->startTimeBtwShots, 5);
    EXPECT_EQ(game::MintWaveAttack::Instance()->startTimeBtwShots, 3);
}

}  // namespace
}  // namespace abilities_test
