/*
 * Runs the honey pots, their lobbed blobs, the turret burst and the honey line through simulated
 * time, then checks object counts, health and log text. The manager tests activate a skill in the
 * shared store and wait for the pots to appear. The others instantiate a template and call the
 * pot's shoot methods, a bullet's Initialize or the line's SetTargets themselves. Time moves in
 * frames, so the measured moments carry a small tolerance.
 */
#include <cmath>

#include "game/abilities/HoneyBullet.h"
#include "game/abilities/HoneyFlowManager.h"
#include "game/abilities/HoneyLineController.h"
#include "game/abilities/HoneyPot.h"
#include "game/abilities/HoneyPotManager.h"
#include "game/abilities/HoneyTurretBullet.h"
#include "game/skills/Skills.h"
#include "tests/game/abilities/SummonsTestWorld.h"

namespace abilities_test {
namespace {

using engine::ObjectTemplate;
using engine::Vec2;

class HoneyTest : public SummonsWorld {
protected:
    game::HoneyPot* MakePot(Vec2 at) {
        engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kHoneyPotTemplate), engine::Vec3(at));
        auto* pot = o->GetComponent<game::HoneyPot>();
        pot->beatSeconds = 1000;  // the test calls the animation's events itself
        // Shots then leave from the pot's own position, so reach and direction can be read
        // straight from the enemy coordinates.
        pot->shootPoint->GetTransform().SetLocalPosition({});
        return pot;
    }
    // Returns null when no pot stands, which lets the same call serve both for waiting until a pot
    // comes and for waiting until it has gone.
    static engine::SceneObject* FirstPot() {
        auto pots = engine::FindObjectsOfType<game::HoneyPot>();
        return pots.empty() ? nullptr : &pots.front()->Object();
    }
};

TEST_F(HoneyTest, APotComesBesideTheHeroStaysThirtySecondsAndTheNextComesFortyFiveSecondsAfterIt) {
    engine::SceneObject* hero = MakeHero({3, -2});
    Activate(store->honeyPotSkill());
    auto* manager = Create("Pots")->AddComponent<game::HoneyPotManager>();
    manager->honeyPotPrefab = ObjectTemplate::Find(game::kHoneyPotTemplate);
    manager->playerTransform = hero;

    ASSERT_TRUE(StepUntil([] { return FirstPot() != nullptr; }));
    const float first = engine::Time::time();
    // This is the absolute clock reading, so it counts on the world's time having started at 0 for
    // this test.
    EXPECT_NEAR(first, 0.35f, 0.04f);
    // The pot may land anywhere within spawnRadius of the hero, so only the distance is checked,
    // with a little room for rounding.
    EXPECT_LE(Vec2::Distance(FirstPot()->GetTransform().Position().xy(), {3, -2}), manager->spawnRadius + 1e-4f);

    // Asking again while a pot stands is refused, saying why.
    store->InvokeHoneyPotSummonChanged();
    EXPECT_TRUE(log().Contains("Cannot summon honey pot. HoneyPot IsActive: True, HoneyTurret IsActive: False, canSummon: False"));
    // The refused request must not have added a second pot next to the first.
    EXPECT_EQ(Count<game::HoneyPot>(), 1u);

    ASSERT_TRUE(StepUntil([] { return FirstPot() == nullptr; }));
    EXPECT_NEAR(engine::Time::time() - first, 30, 0.04f);
    ASSERT_TRUE(StepUntil([] { return FirstPot() != nullptr; }));
    // Measured from the first pot's arrival: 45 s of waiting plus the same 0.35 s that came before
    // the first one. The pot left at 30 s, so the hero is without one for about 15 s.
    EXPECT_NEAR(engine::Time::time() - first, 45.35f, 0.05f);
}

TEST_F(HoneyTest, FlowPotsComeTwoSecondsApartNearTheHeroThenTheLineAndTheyLeaveWithTheirManager) {
    engine::SceneObject* hero = MakeHero({0, 0});
    Activate(store->honeyFlowSkill());
    auto* manager = Create("Flow")->AddComponent<game::HoneyFlowManager>();
    manager->honeyPotPrefab = ObjectTemplate::Find(game::kHoneyPotTemplate);
    manager->honeyLinePrefab = ObjectTemplate::Find(game::kHoneyLineTemplate);
    manager->playerTransform = hero;

    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(manager->firstHoneyPot); }));
    const float first = engine::Time::time();
    // The hero stands at the origin, so the pot's magnitude is its distance from the hero, at most
    // 2.
    EXPECT_LE(manager->firstHoneyPot->GetTransform().Position().xy().Magnitude(), 2 + 1e-4f);
    // (6, 3) is about 6.7 from the origin, more than two radii of 2, so a pot placed around the
    // hero's old position could not pass the distance check below.
    hero->GetTransform().SetPosition({6, 3});  // the second pot follows the hero
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(manager->secondHoneyPot); }));
    // The two seconds between pots plus 0.35 s, the same lead the single pot shows before it
    // arrives.
    EXPECT_NEAR(engine::Time::time() - first, 2.35f, 0.04f);
    EXPECT_LE(Vec2::Distance(manager->secondHoneyPot->GetTransform().Position().xy(), {6, 3}), 2 + 1e-4f);
    ASSERT_TRUE(manager->honeyLine) << "the line comes with the second pot";
    auto* line = manager->honeyLine->GetComponent<game::HoneyLineController>();
    ASSERT_NE(line, nullptr);
    // The line runs from the first pot to the second, and both ends must be the very objects the
    // manager holds, not copies of their positions.
    EXPECT_EQ(line->startTarget.Get(), manager->firstHoneyPot.Get());
    EXPECT_EQ(line->endTarget.Get(), manager->secondHoneyPot.Get());

    // Taking the skill back removes the manager mid-cycle; nothing it made stays behind.
    game::HoneyFlowManager::RemoveFromScene();
    // Removal is given two frames to run through before the counts are taken.
    StepFrames(2);
    EXPECT_EQ(Count<game::HoneyPot>(), 0u);
    EXPECT_EQ(Count<game::HoneyLineController>(), 0u);
}

TEST_F(HoneyTest, ArcLengthIsTheTwentyPiecePolylineAndABlobWithNowhereToGoLandsAtOnce) {
    struct Case {
        Vec2 from, to;
        float height, length;
    };
    // Each row has a length that can be worked out by hand. In the second, start and end coincide
    // and the height is 2, so the path is 2 up and 2 down, 4 in all.
    const Case cases[] = {
        {{0, 0}, {3, 4}, 0, 5},    // no arc: the straight distance
        {{1, 1}, {1, 1}, 2, 4},    // straight up and down again
        {{0, 0}, {0, 3}, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(game::HoneyBullet::EstimateArcLength(c.from, c.to, c.height), c.length, 1e-4f);
    // A real arc is longer than its chord but not by more than twice the height.
    const float arc = game::HoneyBullet::EstimateArcLength({0, 0}, {6, 0}, 2);
    // The chord is 6 and the height 2, so the length must lie between 6 and 6 + 2 x 2 = 10.
    EXPECT_GT(arc, 6);
    EXPECT_LT(arc, 10);

    auto* enemy = MakeEnemy({2, 0.3f});
    engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kHoneyBulletTemplate), {2, 0, 0});
    auto* blob = o->GetComponent<game::HoneyBullet>();
    blob->arcHeight = 0;
    // The blob already stands on its target and has no arc, so its path has length 0. It must land
    // instead of waiting for a flight that takes no time.
    blob->Initialize(Vec2{2, 0});
    StepFrames(2);
    EXPECT_EQ(Count<game::HoneyBullet>(), 0u);
    // The enemy is 0.3 away from the landing point and still takes the full 10, so the landing
    // hits an area around it.
    EXPECT_EQ(enemy->health, 1000 - 10);
}

TEST_F(HoneyTest, WithNoEnemyTheLobIsGoneAtOnceAndTheTurretStillSpiralsAFullTurn) {
    game::HoneyPot* pot = MakePot({0, 0});
    pot->ShootBullet();
    StepFrames(1);
    EXPECT_EQ(Count<game::HoneyBullet>(), 0u);

    MakeEnemy({10.5f, 0});  // beyond the pot's reach
    pot->ShootBullet();
    StepFrames(1);
    EXPECT_EQ(Count<game::HoneyBullet>(), 0u);

    // Unlike the lob, the burst needs no enemy in reach: its first bullet leaves at once along +x.
    pot->ShootTurretBullet();
    // Takes the last bullet in the list as the latest one fired, and needs at least one to exist,
    // since back() on an empty vector is undefined. The counts are asserted before it is used.
    auto newest = [] {
        auto all = engine::FindObjectsOfType<game::HoneyTurretBullet>();
        return all.back()->shootDirection;
    };
    ASSERT_EQ(Count<game::HoneyTurretBullet>(), 1u);
    EXPECT_NEAR(newest().x, 1, 1e-5f);
    EXPECT_NEAR(newest().y, 0, 1e-5f);
    // Bullets follow each other every 0.2 s, so this reaches just past the second one. At 15
    // degrees apiece a full turn takes 360 / 15 = 24 bullets, or 4.8 s.
    StepSeconds(0.21f);
    ASSERT_EQ(Count<game::HoneyTurretBullet>(), 2u);
    EXPECT_NEAR(std::atan2(newest().y, newest().x) * engine::math::Rad2Deg, 15, 1e-3f) << "anticlockwise";
    pot->ShootTurretBullet();  // a burst under way is not doubled
    StepFrames(1);
    EXPECT_EQ(Count<game::HoneyTurretBullet>(), 2u);
    // About 6.23 s have passed since the burst began, just short of 4.8 + 1.5 = 6.3. The next 0.2
    // s cross that mark and the pot may shoot again.
    StepSeconds(6.0f);  // 4.8 s of burst and 1.5 s of rest, from its start
    EXPECT_FALSE(pot->canShoot);
    StepSeconds(0.2f);
    EXPECT_TRUE(pot->canShoot);
}

TEST_F(HoneyTest, TheSkillsChooseBetweenLobAndBurst) {
    struct Case {
        bool pot, turret, flow;
        bool lobs, bursts;
    };
    // The flow skill alone also makes a pot lob, as the last row shows, without the pot's own
    // skill being active.
    const Case cases[] = {
        {true, false, false, true, false},
        {false, true, false, false, true},
        {true, true, false, true, false},  // the pot's skill wins: never a burst
        {false, false, true, true, false},
    };
    // Stands within reach, so a lob has a target to be thrown at.
    MakeEnemy({3, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pot " << c.pot << " turret " << c.turret << " flow " << c.flow);
        store->honeyPotSkill()->SetIsActive(c.pot);
        store->honeyTurretSkill()->SetIsActive(c.turret);
        store->honeyFlowSkill()->SetIsActive(c.flow);
        game::HoneyPot* pot = MakePot({0, 0});
        // Both animation events are raised in each case, and the pot has to decide from the active
        // skills which of them leads to a shot.
        pot->OnHoneyPotShootEvent();
        pot->OnHoneyTurretShootEvent();
        EXPECT_EQ(Count<game::HoneyBullet>() > 0, c.lobs);
        EXPECT_EQ(Count<game::HoneyTurretBullet>() > 0, c.bursts);
        engine::Destroy(&pot->Object());
        // The checks count shots in the whole scene, so those of this case must be gone before the
        // next one or they would pass for its own.
        for (auto* b : engine::FindObjectsOfType<game::HoneyBullet>()) engine::Destroy(&b->Object());
        for (auto* b : engine::FindObjectsOfType<game::HoneyTurretBullet>()) engine::Destroy(&b->Object());
        StepFrames(1);
    }
}

TEST_F(HoneyTest, ATurretBulletPassesThroughAtFirstAndASecondSlowIsRefusedButStillHurts) {
    auto* near = MakeEnemy({2, 0});    // reached in under 0.5 s
    auto* far = MakeEnemy({5.5f, 0});  // reached after it
    // This hit carries only the slow. The health check further down leaves room for the bullet's
    // 10 and nothing else.
    game::DealHit(far->Object(), {.status = game::StatusKind::HoneySlow});
    ASSERT_TRUE(far->isHoneySlowed);
    // Counted beforehand so that the check below measures only the refusal caused by the bullet.
    const int refusalsBefore = log().Count("HoneySlow already active on this enemy.");

    engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kHoneyTurretBulletTemplate), {0, 0, 0});
    o->GetComponent<game::HoneyTurretBullet>()->Initialize({3, 0});  // normalised by the bullet
    StepSeconds(1.2f);

    // The near enemy lies on the path but is reached while the bullet still passes through, so it
    // keeps its full health and does not use the bullet up.
    EXPECT_EQ(near->health, 1000);
    EXPECT_EQ(far->health, 1000 - 10);
    EXPECT_TRUE(far->isHoneySlowed);
    EXPECT_EQ(log().Count("HoneySlow already active on this enemy."), refusalsBefore + 1);
    EXPECT_EQ(Count<game::HoneyTurretBullet>(), 0u);
}

TEST_F(HoneyTest, TheLineHurtsGroundEnemiesAndBossesOnItEveryThreeSecondsAndNeverAFlyer) {
    auto* a = Create("PotA");
    a->GetTransform().SetPosition({-2, 0});
    auto* b = Create("PotB");
    b->GetTransform().SetPosition({2, 0});
    engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kHoneyLineTemplate), {});
    // The line takes its ends from the two pots at (-2, 0) and (2, 0), so at its raised height it
    // spans x from -2 to 2.
    o->GetComponent<game::HoneyLineController>()->SetTargets(a, b);

    auto* enemy = MakeEnemy({0, 0.8f});  // the line runs 0.8 above the pots
    // The flyer stands on the line just as the enemy and the boss do, so its empty record means it
    // was spared and not merely missed.
    HitRecorder* flyer = MakeStandIn({1, 0.8f}, "Enemy", "Enemy");
    HitRecorder* boss = MakeStandIn({-1, 0.8f}, "Boss", "Boss");
    auto* aside = MakeEnemy({0, 2.5f});  // off the line
    StepSeconds(6.5f);                   // hits at the start, after 3 s and after 6 s

    // Three hits of 2 each leave 994. The next would come at 9 s, well after the 6.5 s run.
    EXPECT_EQ(enemy->health, 1000 - 3 * 2);
    EXPECT_EQ(boss->hits.size(), 3u);
    EXPECT_TRUE(flyer->hits.empty());
    EXPECT_EQ(aside->health, 1000);
}

}  // namespace
}  // namespace abilities_test
