/*
 * Drives a single ground enemy, or a few, through simulated time and checks its attacks, freezes,
 * burns, slows, flight, target choice and death. The tests set fields before the enemy wakes, call
 * one of its effects, step the world and read back health, velocity, kills or crystals. Durations
 * are pinned from both sides: one step stops just short of a limit and the next goes just past it.
 * Steps add up within a test, so changing one of them moves every later check.
 */
#include <cmath>

#include "tests/game/enemies/EnemyTestWorld.h"

namespace enemies_test {
namespace {

using engine::Vec2;
using game::EnemyController;

class EnemyControllerTest : public EnemyWorld {};

TEST_F(EnemyControllerTest, WaitsOutTheStartFreezeThenAttacksAtOnce) {
    MakeHero();
    EnemyController* enemy = MakeEnemy({1, 0});  // already in reach
    auto* animator = enemy->GetComponent<engine::render::Animator>();

    // The default start freeze lasts about one second: at 0.95 s it still holds, and the next step
    // to 1.05 s passes its end.
    StepSeconds(0.95f);
    EXPECT_TRUE(enemy->isFrozen);
    EXPECT_FALSE(animator->IsInState("Attack"));
    EXPECT_EQ(hero->CurrentHealth(), 100);

    // The cooldown does not hold back the first attack: it starts as the freeze ends and
    // lands at the clip's hit frame.
    StepSeconds(0.1f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    StepSeconds(0.3f);
    EXPECT_EQ(hero->CurrentHealth(), 90);
    EXPECT_EQ(store->CurrentHealth(), 90);
}

TEST_F(EnemyControllerTest, AttackLandsOnATargetThatWalkedAwayDuringTheSwing) {
    engine::SceneObject* heroObject = MakeHero();
    EnemyController* enemy = MakeEnemy({1, 0}, [](EnemyController& e) { e.freezeTimeAtStart = 0; });
    // Waits for the swing to begin, so that the hero is moved after the attack was started and
    // before its hit frame.
    StepUntil([&] { return enemy->GetComponent<engine::render::Animator>()->IsInState("Attack"); }, 10);
    // Eight units is far out of reach, yet the hit below still costs 10 health: distance counts
    // when the swing starts and is not checked again when it lands.
    heroObject->GetTransform().SetPosition(Vec2{8, 0});
    StepSeconds(0.4f);
    EXPECT_EQ(hero->CurrentHealth(), 90);
}

TEST_F(EnemyControllerTest, OverlappingFreezesEndWithTheFirst) {
    MakeHero({10, 0});
    EnemyController* enemy = MakeEnemy({0, 0}, [](EnemyController& e) { e.freezeTimeAtStart = 0; });
    StepFrames(2);
    // Shows that the enemy was moving before the hits; without this, the last check could not tell
    // a resumed chase from a first start.
    ASSERT_GT(Velocity(*enemy).x, 0);

    enemy->TakeDamage(1);
    StepSeconds(0.5f);
    enemy->TakeDamage(1);  // a second hit freeze, still running when the first ends
    EXPECT_TRUE(enemy->isFrozen);
    // This reaches 1.02 s after the first hit and 0.52 s after the second. The first freeze ends
    // at about 1 s and clears the shared flag, though the second alone would have held until about
    // 1.5 s.
    StepSeconds(0.52f);
    EXPECT_FALSE(enemy->isFrozen);
    StepFrames(2);
    EXPECT_GT(Velocity(*enemy).x, 2.9f);
}

TEST_F(EnemyControllerTest, ChasesTheNearerOfHeroAndCloneWithTiesToTheHero) {
    struct Case {
        Vec2 clone;
        bool cloneChosen;
    };
    // The hero stands 5 units away. A clone at 3 or 4.9 is nearer and is chosen; at exactly 5, on
    // either axis, the hero keeps the enemy's attention.
    const Case cases[] = {{{-3, 0}, true}, {{-5, 0}, false}, {{0, 5}, false}, {{0, 4.9f}, true}};
    MakeHero({5, 0});
    for (const Case& c : cases) {
        engine::SceneObject* clone = Create("Clone");
        clone->SetTag("ShadowClone");
        clone->GetTransform().SetPosition(c.clone);
        EnemyController* enemy = MakeEnemy({0, 0}, [](EnemyController& e) { e.freezeTimeAtStart = 0; });
        StepFrames(2);  // even a zero start freeze lasts its first frame
        EXPECT_EQ(enemy->target.Get() == clone, c.cloneChosen) << c.clone.x << "," << c.clone.y;
        // Clone and enemy are removed in each round, or the next case would have an older clone to
        // choose from as well.
        engine::Destroy(clone);
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(EnemyControllerTest, BurnAndSmallBurnRefusalsAndBothSideBySide) {
    struct Case {
        const char* name;
        void (*apply)(EnemyController&);
        int damageAfterSixSeconds;
    };
    // A burn costs 15 health in total and a small burn 6. A refused call leaves the single total,
    // while the one allowed pair adds up to 15 + 6 = 21.
    const Case cases[] = {
        {"second burn does nothing", [](EnemyController& e) { e.Burn(); e.Burn(); }, 15},
        {"small burn refused while burning", [](EnemyController& e) { e.Burn(); e.SmallBurn(); }, 15},
        {"second small burn refused", [](EnemyController& e) { e.SmallBurn(); e.SmallBurn(); }, 6},
        {"burn joins a small burn", [](EnemyController& e) { e.SmallBurn(); e.Burn(); }, 21},
    };
    // At 3 units a second the enemy covers about 18 of these 50 units in six seconds, so no fight
    // disturbs the health count.
    MakeHero({50, 0});
    for (const Case& c : cases) {
        EnemyController* enemy = MakeEnemy({0, 0}, [](EnemyController& e) { e.health = 100; });
        c.apply(*enemy);
        StepSeconds(0.98f);
        EXPECT_EQ(enemy->health, 100) << c.name << ": the first tick is one second after the call";
        // Together with the step above this makes 6.08 s, just past the last tick, so both burn
        // flags must be down as well.
        StepSeconds(5.1f);
        EXPECT_EQ(100 - enemy->health, c.damageAfterSixSeconds) << c.name;
        EXPECT_FALSE(enemy->isBurned) << c.name;
        EXPECT_FALSE(enemy->isSmallBurning) << c.name;
        EXPECT_FALSE(enemy->isFrozen) << c.name << ": ticks do not freeze";
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(EnemyControllerTest, FullFreezeHoldsStillSwitchesLayerAndKillsAtTheFirstTick) {
    MakeHero({6, 0});
    EnemyController* enemy = MakeEnemy({0, 0}, [](EnemyController& e) {
        // Three health is used up by the first tick of the full freeze, one second after the call.
        e.health = 3;
        e.freezeTimeAtStart = 0;
    });
    StepFrames(2);
    enemy->FullFreeze();
    const int frozenLayer = engine::Layers::NameToLayer("FrozenEnemies");
    EXPECT_EQ(enemy->Object().Layer(), frozenLayer);
    EXPECT_FALSE(enemy->GetComponent<engine::render::Animator>()->Enabled());
    StepSeconds(0.5f);
    EXPECT_EQ(Velocity(*enemy), Vec2{});
    EXPECT_FALSE(enemy->IsDead());

    StepSeconds(0.55f);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(Kills(), 1);
    // Death and removal are separate steps: the enemy is already dead and counted above, and only
    // after this short delay is its object gone and the crystal there.
    StepSeconds(0.15f);
    EXPECT_EQ(Crystals(), 1u);
    EXPECT_EQ(engine::FindObjectOfType<EnemyController>(), nullptr);
}

TEST_F(EnemyControllerTest, FullFreezeEndsWithLayerAndAnimatorBack) {
    MakeHero({6, 0});
    EnemyController* enemy = MakeEnemy({0, 0});
    enemy->FullFreeze();
    enemy->FullFreeze();  // refused: one course of 9
    StepSeconds(3.1f);
    // One course takes the default 50 health to 41. Had the second call been accepted, more than 9
    // would be missing.
    EXPECT_EQ(enemy->health, 41);
    EXPECT_FALSE(enemy->isFullFrozen);
    EXPECT_EQ(enemy->Object().Layer(), engine::Layers::NameToLayer("Enemy"));
    EXPECT_TRUE(enemy->GetComponent<engine::render::Animator>()->Enabled());
}

TEST_F(EnemyControllerTest, HoneySlowReachesTheFloorHoldsItAndRestoresTheSpeed) {
    EnemyController* enemy = MakeEnemy({0, 0});
    enemy->HoneySlow();
    EXPECT_TRUE(log().Contains("HoneySlow invoked"));
    StepSeconds(1.5f);
    EXPECT_NEAR(enemy->moveSpeed, 1.75f, 0.05f);  // halfway from 3 to 0.5
    // Called halfway down the slope. If it restarted the effect, the floor and the return to full
    // speed would both come 1.5 s later than the checks below expect.
    enemy->HoneySlow();
    EXPECT_TRUE(log().Contains("HoneySlow already active on this enemy."));
    StepSeconds(1.55f);
    EXPECT_FLOAT_EQ(enemy->moveSpeed, 0.5f);
    // Now 5.85 s after the call. The slope takes three seconds and the hold another three, so the
    // floor still stands here and is gone at 6.15 s.
    StepSeconds(2.8f);
    EXPECT_FLOAT_EQ(enemy->moveSpeed, 0.5f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(enemy->moveSpeed, 3.0f);
    EXPECT_FALSE(enemy->isHoneySlowed);
}

TEST_F(EnemyControllerTest, MintFreezeHalvesTheHoneySlowedSpeed) {
    // Far enough away that the enemy is still walking at the last check; once in reach its
    // velocity would say nothing about the slow.
    MakeHero({30, 0});
    EnemyController* enemy = MakeEnemy({0, 0}, [](EnemyController& e) { e.freezeTimeAtStart = 0; });
    enemy->HoneySlow();
    enemy->MintFreeze();
    // Waits out the three-second honey slope, so the speed is a steady 0.5, which the mint freeze
    // halves to 0.25.
    StepSeconds(3.5f);
    EXPECT_NEAR(Velocity(*enemy).Magnitude(), 0.25f, 1e-4f);
    StepSeconds(2);  // the mint freeze has ended, the honey still holds
    EXPECT_NEAR(Velocity(*enemy).Magnitude(), 0.5f, 1e-4f);
}

TEST_F(EnemyControllerTest, CrystalOnlyWhileTheLevelIsOpen) {
    struct Case {
        const char* name;
        bool story, quick, storyCompleted, quickCompleted;
        size_t crystals;
    };
    // A story controller, when present, decides alone: in the last case the quick game is
    // completed, but the open story level still lets the crystal drop.
    const Case cases[] = {
        {"no controller", false, false, false, false, 1},
        {"open story level", true, false, false, false, 1},
        {"completed story level", true, false, true, false, 0},
        {"completed quick game", false, true, false, true, 0},
        {"story level decides before the quick game", true, true, false, true, 1},
    };
    for (const Case& c : cases) {
        std::vector<engine::SceneObject*> made;
        if (c.story) {
            FakeLevel* l = MakeLevel();
            l->completed = c.storyCompleted;
            made.push_back(&l->Object());
        }
        if (c.quick) {
            FakeLevel* l = MakeLevel(game::LevelControl::Kind::QuickGame);
            l->completed = c.quickCompleted;
            made.push_back(&l->Object());
        }
        EnemyController* enemy = MakeEnemy({0, 0});
        enemy->TakeDamage(100);
        StepSeconds(0.2f);
        EXPECT_EQ(Crystals(), c.crystals) << c.name;
        // Controllers and crystals are cleared after each case; a leftover controller would decide
        // the next drop and a leftover crystal would be counted again.
        for (auto* o : made) engine::Destroy(o);
        for (auto* o : engine::FindGameObjectsWithTag("Crystal")) engine::Destroy(o);
        StepFrames(1);
    }
}

TEST_F(EnemyControllerTest, EveryLethalCallCountsAKill) {
    EnemyController* first = MakeEnemy({0, 0}, [](EnemyController& e) { e.health = 5; });
    // Takes the last 5 health. The enemy stays in the world for a moment, and a further lethal
    // call in that time counts again.
    first->TakeDamage(5);
    first->TakeDamage(5);  // within the removal delay
    EXPECT_EQ(Kills(), 2);

    // A stench bang on an enemy a cloud has just killed.
    EnemyController* second = MakeEnemy({5, 0}, [](EnemyController& e) { e.health = 5; });
    second->TakeDamage(10);
    // The bang kills its own source and so counts one more: two from the first enemy, one from the
    // hit and one from the bang make 4.
    second->StenchBang();
    EXPECT_EQ(Kills(), 4);

    // The level end's removal counts nothing.
    EnemyController* third = MakeEnemy({-5, 0});
    third->DieWithEffect();
    StepSeconds(0.2f);
    EXPECT_EQ(Kills(), 4);
    EXPECT_EQ(engine::FindObjectOfType<EnemyController>(), nullptr);
}

TEST_F(EnemyControllerTest, StenchBangHurtsOtherEnemiesWithinOneUnit) {
    EnemyController* source = MakeEnemy({0, 0});
    EnemyController* near = MakeEnemy({0.8f, 0});
    EnemyController* far = MakeEnemy({2, 0});
    EnemyController* frozen = MakeEnemy({0, 0.8f});
    frozen->FullFreeze();  // on "FrozenEnemies": not found
    StepFrames(2);
    // Read just before the bang, because the full freeze takes health by itself and a fixed number
    // would mix the two.
    const int frozenHealth = frozen->health;
    source->StenchBang();
    EXPECT_EQ(near->health, 47);
    EXPECT_EQ(far->health, 50);
    EXPECT_EQ(frozen->health, frozenHealth);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(EnemyControllerTest, BurnNeverSpreadsToFullyFrozenNeighbours) {
    // The radius of 1.5 easily covers the neighbour at 0.6, so distance cannot be what spares it.
    EnemyController* burning = MakeEnemy({0, 0}, [](EnemyController& e) { e.burnRadius = 1.5f; });
    // Enough health to outlive the repeated full freezes; a dead neighbour would prove nothing.
    EnemyController* frozen = MakeEnemy({0.6f, 0}, [](EnemyController& e) { e.health = 1000; });
    frozen->FullFreeze();
    StepFrames(2);
    burning->Burn();
    bool everSmallBurned = false;
    for (int i = 0; i < 60 * 6; ++i) {
        StepFrames(1);
        everSmallBurned = everSmallBurned || frozen->isSmallBurning;
        // The freeze is renewed in the frame it ends, so the neighbour is back on the frozen layer
        // before the world steps again.
        if (!frozen->isFullFrozen) frozen->FullFreeze();
    }
    EXPECT_FALSE(everSmallBurned);
}

TEST_F(EnemyControllerTest, PanicFleesFromTheTargetForThreeSeconds) {
    MakeHero({-3, 0});
    // The long start freeze rules out ordinary chasing: movement in this test comes from the
    // panic, which runs in spite of the freeze, and the enemy does not walk back afterwards.
    EnemyController* enemy = MakeEnemy({0, 0}, [](EnemyController& e) { e.freezeTimeAtStart = 10; });
    StepFrames(1);
    enemy->Panic();
    StepSeconds(1);
    const float x1 = enemy->GetTransform().Position().x;
    EXPECT_GT(x1, 2.5f);  // away from the hero at moveSpeed
    EXPECT_FALSE(enemy->GetComponent<engine::render::SpriteRenderer>()->FlipX());
    // At 3.5 s the three-second flight is over, so the position read next must stay as it is.
    StepSeconds(2.5f);
    const float x2 = enemy->GetTransform().Position().x;
    StepSeconds(0.5f);
    EXPECT_NEAR(enemy->GetTransform().Position().x, x2, 1e-3f);  // the flight is over
}

}  // namespace
}  // namespace enemies_test
