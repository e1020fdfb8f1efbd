/*
 * Checks when the gun fires, in which directions, at whom, and that its bullets kill. The gun is
 * either left to its own timer while the world steps, or asked directly through Fire and
 * HasEnemyInRange, which takes timing out of the result. Its shot point sits exactly where the gun
 * is placed, so enemy coordinates can be read as distances.
 */
#include <algorithm>
#include <vector>

#include "game/skills/DoubleShotSkill.h"
#include "game/skills/QuadroShotSkill.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

class FireBallTest : public AbilitiesWorld {
protected:
    std::vector<float> BulletAngles() {
        std::vector<float> angles;
        for (auto* b : engine::FindObjectsOfType<game::BulletController>()) {
            float a = b->GetTransform().Rotation();
            // Angles above 180 are brought below zero, so 351 becomes -9 and compares with the
            // expected list. Sorting then makes the order in which bullets are found irrelevant.
            if (a > 180) a -= 360;
            angles.push_back(a);
        }
        std::sort(angles.begin(), angles.end());
        return angles;
    }
};

TEST_F(FireBallTest, StaysSilentWithNothingInRangeAndTriesAgainAWholeIntervalLater) {
    game::FireBall* gun = MakeGun();
    MakeEnemy({7.5f, 0});  // just outside the 7 units
    StepSeconds(1.05f);    // the first attempt came and went
    EXPECT_EQ(Bullets(), 0u);
    auto* near = MakeEnemy({6.5f, 0});
    (void)near;
    // The attempts fall at about 1 s and 2 s. This step ends at 1.9 s, the next at 2.1 s.
    StepSeconds(0.85f);
    EXPECT_EQ(Bullets(), 0u) << "no shot between two attempts";
    StepSeconds(0.2f);
    EXPECT_EQ(Bullets(), 1u);
    // The timer began again with the shot at about 2 s, so close to 0.9 s of the interval is left.
    EXPECT_GT(gun->timeBtwShots, 0.8f);
}

TEST_F(FireBallTest, SpreadsFollowTheShotSkillsQuadroFirst) {
    struct Case {
        bool twin, quadro;
        std::vector<float> angles;
    };
    // Two bullets lie 8 degrees apart, four lie 6 degrees apart, both centred on the aim. With
    // both skills on, the four win and the shots do not add up.
    const Case cases[] = {
        {false, false, {0}},
        {true, false, {-4, 4}},
        {false, true, {-9, -3, 3, 9}},
        {true, true, {-9, -3, 3, 9}},
    };
    MakeEnemy({5, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.twin << " quadro " << c.quadro);
        store->doubleShotSkill()->SetIsActive(c.twin);
        store->quadroShotSkill()->SetIsActive(c.quadro);
        game::FireBall* gun = MakeGun();
        gun->Fire();
        const std::vector<float> angles = BulletAngles();
        ASSERT_EQ(angles.size(), c.angles.size());
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-3f);
        // The gun goes along with its bullets, so it cannot fire into the next case.
        engine::Destroy(&gun->Object());
        for (auto* b : engine::FindObjectsOfType<game::BulletController>()) engine::Destroy(&b->Object());
        StepFrames(1);
    }
}

TEST_F(FireBallTest, TheNearestOfEnemiesBossesAndDestructiblesIsInRangeAndATieKeepsTheFirst) {
    game::FireBall* gun = MakeGun();
    MakeEnemy({5, 0});
    auto* boss = MakeEnemy({0, 3}, 1000, "Boss");
    engine::SceneObject* target = nullptr;
    ASSERT_TRUE(gun->HasEnemyInRange(target));
    EXPECT_EQ(target, &boss->Object());

    // Enemy, boss and destructible are now all exactly 3 units away. The boss was made before this
    // enemy and still loses the tie, so the order of the search decides, not the order of
    // creation.
    auto* enemyTie = MakeEnemy({-3, 0});
    MakeEnemy({3, 0}, 1000, "Destructible");
    ASSERT_TRUE(gun->HasEnemyInRange(target));
    EXPECT_EQ(target, &enemyTie->Object()) << "enemies are searched first";
}

TEST_F(FireBallTest, TheHeroGunKillsAnEnemyAndTheBulletsReadTheStore) {
    store->attackSpeedMultiplier = 4;  // four shots a second
    MakeGun();
    auto* enemy = MakeEnemy({2, 0}, 30);
    const engine::Ref<game::EnemyController> ref = enemy;
    int hits = 0;
    game::FireBall::Instance()->onBulletHit.Subscribe([&](engine::Vec3, int damage, bool) {
        EXPECT_GE(damage, 5);
        EXPECT_LE(damage, 7);
        ++hits;
    });
    EXPECT_TRUE(StepUntil([&] { return !ref; }, 600));
    // 30 health at no more than 7 a hit takes at least five hits, since four deal 28 at best.
    EXPECT_GE(hits, 5);
    EXPECT_EQ(store->enemiesDestroyed, 1);
}

}  // namespace
}  // namespace abilities_test
