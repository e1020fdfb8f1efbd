/*
 * Follows ricochets from birth, when they deal no damage, to the strikes they make once their
 * delay has passed. One test lets a bullet release them; the others instantiate the template
 * directly.
 */
#include "game/skills/AbilitySkill.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

class RicochetTest : public AbilitiesWorld {};

TEST_F(RicochetTest, AHitReleasesThreeInertRicochetsThatSpareTheEnemyTheyWereBornOn) {
    Activate(store->ricochetSkill());
    auto* enemy = MakeEnemy({2, 0});
    FireBullet({0, 0});
    // Stops on the frame the bullet strikes, so the ricochets are examined before their delay has
    // run.
    ASSERT_TRUE(StepUntil([&] { return enemy->health < 1000; }, 120));
    const int afterBullet = enemy->health;
    auto ricochets = engine::FindObjectsOfType<game::RicochetBulletController>();
    ASSERT_EQ(ricochets.size(), 3u);
    for (auto* r : ricochets) {
        EXPECT_EQ(r->damage, 2);
        EXPECT_FALSE(r->canDealDamage);
        EXPECT_LT(engine::Vec3::Distance(r->GetTransform().Position(), enemy->GetTransform().Position()), 0.25f);
    }
    StepSeconds(0.1f);
    // The list is fetched anew because time has passed since the first one was taken.
    for (auto* r : engine::FindObjectsOfType<game::RicochetBulletController>()) EXPECT_TRUE(r->canDealDamage);
    StepSeconds(0.5f);
    // They can deal damage by now, so it is not the delay that protects this enemy.
    EXPECT_EQ(enemy->health, afterBullet) << "a ricochet born inside the enemy does not strike it";
    StepSeconds(3);
    EXPECT_EQ(Ricochets(), 0u);
}

TEST_F(RicochetTest, StrikesAnEnemyItFliesIntoOnceItsDelayHasPassed) {
    auto* enemy = MakeEnemy({0, 0});
    // Ricochets from a little way off, fanned out in every direction; one of the many meets the
    // enemy after its inert time.
    for (int i = 0; i < 24; ++i)
        engine::Instantiate(engine::ObjectTemplate::Find(game::kRicochetBulletTemplate), {0.9f, 0, 0});
    StepSeconds(0.6f);
    EXPECT_LT(enemy->health, 1000);
    // Each hit takes 2, so an odd loss would mean some other amount was dealt.
    EXPECT_EQ((1000 - enemy->health) % 2, 0) << "two points a hit";
}

TEST_F(RicochetTest, ADamageOfZeroBecomesOne) {
    engine::SceneObject* o = engine::Instantiate(engine::ObjectTemplate::Find(game::kRicochetBulletTemplate), {});
    auto* r = o->GetComponent<game::RicochetBulletController>();
    // Set before the first frame, in which the ricochet raises it to 1.
    r->damage = 0;
    StepFrames(1);
    EXPECT_EQ(r->damage, 1);
    EXPECT_NEAR(r->direction.xy().Magnitude(), 1, 1e-4f);
}

}  // namespace
}  // namespace abilities_test
