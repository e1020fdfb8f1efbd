/*
 * Fires bullets from the template at enemies that stand still and checks the whole life of a shot:
 * damage range, target choice, straight flight, contact, side effects and fading. A bullet needs
 * an enemy in reach to survive its first frames, so nearly every test places one before firing.
 * Tests that need an exact damage let one frame pass and then set the minimum and maximum to the
 * same value. The store supplies the multiplier and the skills and receives the healing, and
 * chances are judged by counting many tries.
 */
#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "game/skills/AbilitySkill.h"
#include "game/skills/VampirismSkill.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

using engine::Vec2;

class BulletTest : public AbilitiesWorld {};

// The damage multiplier enters twice: once in the store's pair, once on the bullet.
TEST_F(BulletTest, DamageRangeAppliesTheMultiplierTwiceAndNeverDropsBelowOne) {
    struct Case {
        float multiplier;
        int min, max;
    };
    // The results fit rounding after each multiplication, halves to even. With 1.5 the minimum
    // goes 5, 7.5 to 8, then 12, and the maximum 7, 10.5 to 10, then 15; multiplying by 2.25 at
    // once would give 11.25 and 15.75. A multiplier of 0 ends at the floor of 1.
    const Case cases[] = {{1.0f, 5, 7}, {1.2f, 7, 10}, {1.5f, 12, 15}, {0.0f, 1, 1}};
    MakeEnemy({3, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        store->damageMultiplier = c.multiplier;
        auto* bullet = FireBullet({0, 0})->GetComponent<game::BulletController>();
        StepFrames(1);
        EXPECT_EQ(bullet->minDamage, c.min);
        EXPECT_EQ(bullet->maxDamage, c.max);
    }
}

TEST_F(BulletTest, ClampsAreLoggedOnlyWhenAskedFor) {
    // A zero multiplier pushes the range below one, so a clamp does take place while the log has
    // to stay silent.
    store->damageMultiplier = 0;
    MakeEnemy({3, 0});
    auto* quiet = FireBullet({0, 0})->GetComponent<game::BulletController>();
    StepFrames(1);
    EXPECT_FALSE(log().ContainsSubstring("[DAMAGE-CLAMP]"));
    quiet->debugDamageClamp = true;
    quiet->minDamage = -3;
    quiet->maxDamage = -5;
    quiet->SanitizeDamageRange("test");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[DAMAGE-CLAMP][test] clamped damage: min -3->1, max -5->1"));
}

TEST_F(BulletTest, CriticalHitsDoubleAboutOneRollInFour) {
    store->SetCriticalDamageSkillActive(true);
    store->criticalHitChance = 4;
    store->criticalDamageMultiplier = 2;
    MakeEnemy({3, 0});
    auto* bullet = FireBullet({0, 0})->GetComponent<game::BulletController>();
    StepFrames(1);
    // Pinned after the first frame, so that the range taken from the store does not replace it.
    // Equal ends leave the critical roll as the only source of variation.
    bullet->minDamage = bullet->maxDamage = 7;
    int crits = 0;
    const int rolls = 800;
    for (int i = 0; i < rolls; ++i) {
        bool critical = false;
        const int damage = bullet->RollDamage(critical);
        ASSERT_EQ(damage, critical ? 14 : 7);
        crits += critical ? 1 : 0;
    }
    // About 200 of the 800 rolls should be critical. The limits of 100 and 300 lie some eight
    // standard deviations away, so chance alone will hardly fail the test.
    EXPECT_GT(crits, rolls / 8);
    EXPECT_LT(crits, rolls * 3 / 8);
    EXPECT_TRUE(log().Contains("Критический удар! Нанесено урона: 14"));

    // The largest integer means "never"; without the skill there is no roll at all.
    store->criticalHitChance = INT_MAX;
    bool critical = true;
    for (int i = 0; i < 200 && !critical; ++i) bullet->RollDamage(critical);
    bullet->RollDamage(critical);
    EXPECT_FALSE(critical);
}

TEST_F(BulletTest, VampirismHealsHalfTheHitRoundedToEvenAndAtLeastOne) {
    Activate(store->vampirismSkill());
    struct Case {
        int damage, heal;
    };
    // Half of 5 is 2.5 and goes to 2, half of 3 is 1.5 and also goes to 2, and half of 1 would
    // round to 0 but is raised to 1.
    for (const Case c : {Case{5, 2}, Case{3, 2}, Case{1, 1}}) {
        SCOPED_TRACE(c.damage);
        // Health is set anew for each case so that the heals do not add up.
        store->SetCurrentHealth(50);
        auto* enemy = MakeEnemy({2, 0});
        auto* bullet = FireBullet({0, 0})->GetComponent<game::BulletController>();
        StepFrames(1);
        bullet->minDamage = bullet->maxDamage = c.damage;
        ASSERT_TRUE(StepUntil([&] { return enemy->health < 1000; }, 120));
        EXPECT_EQ(enemy->health, 1000 - c.damage);
        EXPECT_EQ(store->CurrentHealth(), 50 + c.heal);
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
}

TEST_F(BulletTest, FliesStraightAtTheNearestTargetTurnedByItsSpawnAngleAndNeverHomes) {
    MakeEnemy({0, 4});
    auto* enemy = MakeEnemy({3, 0});  // nearer
    auto* straight = FireBullet({0, 0})->GetComponent<game::BulletController>();
    auto* turned = FireBullet({0, 0}, 90)->GetComponent<game::BulletController>();
    StepFrames(1);
    EXPECT_EQ(straight->target.Get(), &enemy->Object());
    EXPECT_NEAR(straight->direction.x, 1, 1e-4f);
    // The way to the nearest enemy is (1, 0); a spawn angle of 90 degrees turns it into (0, 1).
    EXPECT_NEAR(turned->direction.y, 1, 1e-4f);
    EXPECT_NEAR(straight->GetTransform().Rotation(), 0, 1e-3f);
    EXPECT_NEAR(turned->GetTransform().Rotation(), 90, 1e-3f);
    // The target moves away in mid-flight, and the direction must stay what it was at the start.
    enemy->GetTransform().SetPosition({3, -3, 0});
    StepFrames(3);
    EXPECT_NEAR(straight->direction.x, 1, 1e-4f);
    EXPECT_NEAR(straight->direction.y, 0, 1e-4f);
}

TEST_F(BulletTest, WithoutATargetInReachTheBulletIsGoneAtOnce) {
    MakeEnemy({15, 0});  // beyond maxDistance
    FireBullet({0, 0});
    StepFrames(2);
    EXPECT_EQ(Bullets(), 0u);
}

TEST_F(BulletTest, PassesThroughUntaggedCollidersAndStrikesOnlyOnce) {
    // An untagged body on the default layer right in the path, then two enemies in a row.
    {
        engine::Engine::ConstructionScope scope(engine());
        auto* crate = Create("Crate");
        crate->GetTransform().SetPosition({1.5f, 0, 0});
        crate->AddComponent<engine::Body2D>();
        crate->AddComponent<engine::CircleCollider2D>(0.4f);
    }
    auto* first = MakeEnemy({4, 0});
    auto* second = MakeEnemy({4.4f, 0});
    FireBullet({0, 0});
    ASSERT_TRUE(StepUntil([&] { return first->health < 1000 || second->health < 1000; }, 120));
    // A few more frames give a wrong second contact time to show.
    StepFrames(3);
    EXPECT_EQ(Bullets(), 0u);
    // The two circles of radius 0.3 stand 0.4 apart and overlap, so either enemy may be the one
    // struck; the test asks only that exactly one was.
    EXPECT_TRUE((first->health < 1000) != (second->health < 1000)) << "one contact only";
}

TEST_F(BulletTest, KnocksTheStruckEnemyAwayFromTheBullet) {
    auto* enemy = MakeEnemy({2, 0});
    FireBullet({0, 0});
    ASSERT_TRUE(StepUntil([&] { return enemy->health < 1000; }, 120));
    StepFrames(1);
    // The enemy's own speed is 0, so this velocity comes from the knock; the bullet came from the
    // left, hence positive x.
    EXPECT_GT(enemy->GetComponent<engine::Body2D>()->Velocity().x, 0.5f);
}

TEST_F(BulletTest, FadesAfterItsDistanceKeepingItsFlightAndIsGoneHalfASecondLater) {
    MakeEnemy({0, 9.5f});  // in reach of the search, off the line of flight
    // The enemy is straight up, and -90 degrees turns that aim to (1, 0). The bullet thus has a
    // target to start with but never meets it.
    auto* bullet = FireBullet({0, 0}, -90)->GetComponent<game::BulletController>();  // turned away from it
    StepFrames(1);
    ASSERT_TRUE(bullet->hasTarget);
    ASSERT_TRUE(StepUntil([&] { return bullet->IsFading(); }, 120));
    const engine::Ref<game::BulletController> ref = bullet;
    const float distance = engine::Vec3::Distance(bullet->GetTransform().Position(), bullet->startPoint);
    EXPECT_GE(distance, bullet->maxDistance);
    // Halfway through the half-second fade the alpha should be near 0.5, with wide limits for
    // frame timing. The next step brings the total to 0.6 s, past the end.
    StepSeconds(0.25f);
    ASSERT_TRUE(ref);
    const float alpha = bullet->spriteRenderer->GetColor().a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    StepSeconds(0.35f);
    EXPECT_FALSE(ref);
}

TEST_F(BulletTest, MintFreezeStrikesAboutOneHitInFour) {
    Activate(store->mintSkill());
    int frozen = 0;
    const int shots = 80;
    for (int i = 0; i < shots; ++i) {
        // A new enemy for each shot keeps an earlier freeze from being counted again.
        auto* enemy = MakeEnemy({1.5f, 0});
        FireBullet({0, 0});
        ASSERT_TRUE(StepUntil([&] { return enemy->health < 1000; }, 120));
        frozen += enemy->isMintFrozen ? 1 : 0;
        engine::Destroy(&enemy->Object());
        StepFrames(1);
    }
    // About 20 of the 80 shots should freeze; the count must lie strictly between 8 and 40.
    EXPECT_GT(frozen, shots / 10);
    EXPECT_LT(frozen, shots / 2);
}

}  // namespace
}  // namespace abilities_test
