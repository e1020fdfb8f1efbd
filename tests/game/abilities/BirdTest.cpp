#include "game/abilities/BirdMovement.h"
#include "game/abilities/BirdSummoner.h"
#include "game/abilities/HoneyTurretBullet.h"
#include "game/abilities/Mine.h"
#include "game/abilities/MineBullet.h"
#include "game/skills/Skills.h"
#include "tests/game/abilities/SummonsTestWorld.h"

namespace abilities_test {
namespace {

using engine::ObjectTemplate;
using engine::Vec2;

class BirdTest : public SummonsWorld {
protected:
    // The speed is set after the template is instantiated, so it replaces the template's own
    // value, and before Initialize gets the two ends of the path.
    game::BirdMovement* Fly(Vec2 from, Vec2 to, float speed = 5) {
        engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kBirdTemplate), engine::Vec3(from));
        auto* bird = o->GetComponent<game::BirdMovement>();
        bird->speed = speed;
        bird->Initialize(from, to);
        return bird;
    }
    game::Mine* MakeMine(Vec2 at) {
        return engine::Instantiate(ObjectTemplate::Find(game::kMineTemplate), engine::Vec3(at))->GetComponent<game::Mine>();
    }
};

TEST_F(BirdTest, OneFlightHitsEachEnemyOnceWithTheDamageOfTheSkillsTaken) {
    struct Case {
        bool couple, scream;
        int damage;
    };
    // The bonuses add up on a base of 10: the couple brings 5 and the scream 10, so both together
    // give 10 + 5 + 10 = 25.
    const Case cases[] = {{false, false, 10}, {true, false, 15}, {false, true, 20}, {true, true, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "couple " << c.couple << " scream " << c.scream);
        store->birdCoupleSkill()->SetIsActive(c.couple);
        store->birdScreamSkill()->SetIsActive(c.scream);
        std::vector<game::EnemyController*> crowd;
        for (float x = -2; x <= 2; x += 1) crowd.push_back(MakeEnemy({x, 0.2f}));
        HitRecorder* flyer = MakeStandIn({0.5f, -0.2f}, "Enemy", "Enemy");
        HitRecorder* boss = MakeStandIn({1.5f, -0.2f}, "Boss", "Boss");
        bool arrived = false;
        // The path is 8 units at 5 units a second, so the bird arrives after 1.6 s, inside the 2 s
        // stepped. The token is held in the loop body, beside the flag that the handler writes by
        // reference.
        auto token = Fly({-4, 0}, {4, 0})->onReachedTarget.Connect([&] { arrived = true; });
        StepSeconds(2);

        EXPECT_TRUE(arrived);
        EXPECT_EQ(Count<game::BirdMovement>(), 0u) << "gone on arrival";
        // Exact health also proves a single hit: with damage 15 a second one would leave 970
        // instead of 985.
        for (auto* e : crowd) EXPECT_EQ(e->health, 1000 - c.damage);
        ASSERT_EQ(flyer->hits.size(), 1u);
        EXPECT_EQ(flyer->hits[0].amount, c.damage);
        ASSERT_EQ(boss->hits.size(), 1u);
        for (auto* e : crowd) engine::Destroy(&e->Object());
        engine::Destroy(&flyer->Object());
        engine::Destroy(&boss->Object());
        StepFrames(1);
    }
}

TEST_F(BirdTest, TheScreamPanicsAGroundEnemyInReachAtMostOnceEveryTwoSecondsAndNeverFlyersOrBosses) {
    Activate(store->birdScreamSkill());
    MakeTracedEnemy({0, 1.5f});
    HitRecorder* flyer = MakeStandIn({0.5f, -1.5f}, "Enemy", "Enemy");
    HitRecorder* boss = MakeStandIn({-0.5f, -1.5f}, "Boss", "Boss");
    // The flight is 6 units long and takes 7.5 s, so the 8 s step covers all of it. At a height of
    // 1.5 the path lies within 2 units for about 2.65 units, or 3.3 s, which leaves room for a
    // second panic 2 s after the first.
    Fly({-3, 0}, {3, 0}, 0.8f);  // about 3 s within 2 units of each
    StepSeconds(8);

    const std::vector<float>& panics = panicTimes();
    ASSERT_GE(panics.size(), 2u) << "it stays in reach long enough to panic again";
    // Each panic is compared with the one before it, hence the start at 1; the small tolerance
    // absorbs float error in the times.
    for (size_t i = 1; i < panics.size(); ++i) EXPECT_GE(panics[i] - panics[i - 1], 2 - 1e-3f);
    EXPECT_LE(panics.size(), 3u);
    // Flyers and bosses may still be hit by the bird, so the hits themselves are allowed and only
    // their status is checked.
    for (const HitRecorder* r : {flyer, boss})
        for (const game::Hit& h : r->hits) EXPECT_NE(h.status, game::StatusKind::Panic);
}

TEST_F(BirdTest, AMineCountsDownWhileTheHeroIsNearAndStartsAgainWhenItComesBack) {
    engine::SceneObject* hero = MakeHero({5, 0});
    game::Mine* mine = MakeMine({0, 0});
    // The mine destroys itself when it explodes. This reference turns false then, so it is tested
    // before or instead of any use of the raw pointer.
    engine::Ref<engine::SceneObject> mineObject = &mine->Object();
    StepSeconds(1);
    EXPECT_FALSE(mine->isActivated);

    // 1.5 units counts as near, while the 5 units before and the 3 units after do not.
    hero->GetTransform().SetPosition({1.5f, 0});
    StepSeconds(0.6f);
    EXPECT_TRUE(mine->isActivated);
    EXPECT_EQ(mine->ShownCount(), 1);
    hero->GetTransform().SetPosition({3, 0});
    StepSeconds(1);
    ASSERT_TRUE(mineObject) << "stepping away stops the count";
    EXPECT_FALSE(mine->isActivated);

    hero->GetTransform().SetPosition({0, 1});
    StepSeconds(0.6f);  // 1.2 s near in all, but the count began again
    ASSERT_TRUE(mineObject);
    // This makes 1.1 s since the return, just past the full second the count needs.
    StepSeconds(0.5f);
    EXPECT_FALSE(mineObject) << "exploded a whole second after the hero came back";
    EXPECT_EQ(Count<game::MineBullet>(), 20u);
}

TEST_F(BirdTest, AMineWithoutAHeroNeverGoesOffAndFadesAfterThirtySeconds) {
    engine::Ref<engine::SceneObject> mine = &MakeMine({0, 0})->Object();
    // The two steps bracket the limit: still there at 29.5 s, gone at 30.5 s. The bullet count of
    // zero then tells fading apart from exploding.
    StepSeconds(29.5f);
    EXPECT_TRUE(mine);
    StepSeconds(1);
    EXPECT_FALSE(mine);
    EXPECT_EQ(Count<game::MineBullet>(), 0u);
}

TEST_F(BirdTest, MineBulletsRoundHalvesToEvenAndHurtOnlyAfterTheirFirstHalfSecond) {
    struct Case {
        float damage;
        int dealt;
    };
    // 7.5 and 6.5 are exact in binary, so they are true ties: both go to the even neighbour, 8 and
    // 6. Rounding halves up would turn 6.5 into 7.
    const Case cases[] = {{7.5f, 8}, {6.5f, 6}, {5.0f, 5}, {9.4f, 9}};
    game::MineBullet rounding;
    for (const Case& c : cases) {
        rounding.damage = c.damage;
        EXPECT_EQ(rounding.HitAmount(), c.dealt) << c.damage;
    }

    auto* passed = MakeEnemy({2.5f, 0});  // met after 0.25 s
    auto* struck = MakeEnemy({8, 0});     // met after 0.8 s
    engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kMineBulletTemplate), {0, 0, 0});
    auto* bullet = o->GetComponent<game::MineBullet>();
    bullet->Initialize({1, 0});
    bullet->SetSize(1);  // the biggest: 10 units a second, 10 damage
    StepSeconds(1.2f);
    // The first enemy stands on the same line as the second, so its full health shows that the
    // bullet went through it.
    EXPECT_EQ(passed->health, 1000);
    EXPECT_EQ(struck->health, 1000 - 10);
    EXPECT_EQ(Count<game::MineBullet>(), 0u);
}

TEST_F(BirdTest, ReusedMineBulletsAndHoneyDropsStartTheirLifeAfresh) {
    // Shots come back from their pools: a second life must again pass through at first.
    auto* struck = MakeEnemy({8, 0});
    auto* passed = MakeEnemy({2.5f, 0});
    // Each life costs the far enemy 20, 10 from the bullet and 10 from the drop: 990 and 980 in
    // the first life, 970 and 960 in the second.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        engine::SceneObject* o = engine::Instantiate(ObjectTemplate::Find(game::kMineBulletTemplate), {0, 0, 0});
        auto* bullet = o->GetComponent<game::MineBullet>();
        bullet->Initialize({1, 0});
        bullet->SetSize(1);
        StepSeconds(1.2f);
        EXPECT_EQ(passed->health, 1000);
        EXPECT_EQ(struck->health, 1000 - 20 * life - 10);

        engine::SceneObject* d = engine::Instantiate(ObjectTemplate::Find(game::kHoneyTurretBulletTemplate), {0, 0, 0});
        auto* drop = d->GetComponent<game::HoneyTurretBullet>();
        // Checked before Initialize and before any step, so a reused drop that kept the flag from
        // its last life would fail here on the second pass.
        EXPECT_FALSE(drop->canHitEnemies);
        drop->Initialize({1, 0});
        StepSeconds(1.6f);
        EXPECT_EQ(passed->health, 1000);
        EXPECT_EQ(struck->health, 1000 - 20 * (life + 1));
    }
}

TEST_F(BirdTest, ASeriesIsThreeFlightsEachWaitingForEveryBirdThenSixteenSecondsOfRest) {
    Activate(store->birdSummonSkill());
    Activate(store->birdCoupleSkill());
    auto* summoner = Create("Birds")->AddComponent<game::BirdSummoner>();
    summoner->birdPrefab = ObjectTemplate::Find(game::kBirdTemplate);
    summoner->summonPoint = {0, 0};
    summoner->targetPosition = {2, 0};  // 0.4 s a flight

    std::vector<float> starts;
    int mostBirds = 0;
    engine::SceneObject* last = nullptr;
    // At sixty frames a second this is 19 s. With flights of 0.4 s the starts fall near 0, 0.4 and
    // 0.8 s, then 17.2, 17.6 and 18.0 s; a third series would begin long after the loop ends.
    for (int frame = 0; frame < 19 * 60; ++frame) {
        StepFrames(1);
        engine::SceneObject* now = summoner->currentBird.Get();
        // A flight counts as started when the current bird changes to another one. Since the last
        // value also becomes null while no bird is out, a new bird at a reused address is still
        // counted after such a gap.
        if (now && now != last) starts.push_back(engine::Time::time());
        last = now;
        mostBirds = std::max(mostBirds, static_cast<int>(Count<game::BirdMovement>()));
    }
    ASSERT_EQ(starts.size(), 6u) << "two series of three";
    EXPECT_EQ(mostBirds, 2) << "the couple flies together, one flight at a time";
    const float flight = starts[1] - starts[0];
    EXPECT_GE(flight, 0.35f) << "the next flight waits for the birds to arrive";
    EXPECT_NEAR(starts[2] - starts[1], flight, 0.02f);
    // The gap runs from start to start, so it holds the third flight as well as the 16 s of rest.
    EXPECT_NEAR(starts[3] - starts[2], flight + 16, 0.05f) << "rest after the third flight";
}

TEST_F(BirdTest, BirdPathsLieInsideTheLevelWalls) {
    for (Vec2 half : {Vec2{12, 7}, Vec2{20, 12}, Vec2{4, 3}}) {
        SCOPED_TRACE(testing::Message() << half.x << " x " << half.y);
        game::BirdSummoner summoner;
        summoner.FitInside(half);
        // The second bird of a couple flies beside the first, shifted along x. Both ends of both
        // straight paths are tested, and a rectangle that holds the ends of a line holds all of
        // it.
        const Vec2 side{summoner.birdSeparationDistance, 0};
        for (Vec2 p : {summoner.summonPoint, summoner.targetPosition, summoner.summonPoint + side, summoner.targetPosition + side}) {
            EXPECT_LT(std::abs(p.x), half.x);
            EXPECT_LT(std::abs(p.y), half.y);
        }
    }
}

}  // namespace
}  // namespace abilities_test
