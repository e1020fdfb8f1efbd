// Shots come from a pool: one that faded out, tinted and grown by the damage skill, flies and
// strikes again as a new one would, with the look its template built.
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

using engine::Vec3;

class PooledShotsTest : public AbilitiesWorld {};

TEST_F(PooledShotsTest, AShotFromThePoolFliesAndStrikesLikeANewOne) {
    store->isDamageSkillActive = true;
    MakeEnemy({0, 9.5f});  // in reach, off the line of flight: the first shot fades unspent
    engine::SceneObject* first = FireBullet({0, 0}, -90);
    StepFrames(1);
    ASSERT_NE(first->GetTransform().LocalScale(), (Vec3{1, 1, 1})) << "the skill grew it";
    ASSERT_TRUE(StepUntil([] { return Bullets() == 0; }, 300));

    store->isDamageSkillActive = false;
    auto* target = MakeEnemy({2, 0});
    engine::SceneObject* second = FireBullet({0, 0});
    ASSERT_EQ(second, first) << "the same object, from the pool";
    StepFrames(1);
    auto* bullet = second->GetComponent<game::BulletController>();
    EXPECT_EQ(second->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(bullet->spriteRenderer->GetColor(), engine::Color::White()) << "no tint, no fade left";
    EXPECT_FALSE(bullet->IsFading());
    EXPECT_TRUE(bullet->hasTarget);
    ASSERT_TRUE(StepUntil([&] { return target->health < 1000; }, 120)) << "it strikes";
}

}  // namespace
}  // namespace abilities_test
