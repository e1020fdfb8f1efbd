// The yogurt clones: when they come, what they soak up and give back, and their aura.
#include <vector>

#include "game/abilities/HeroAbilityTemplates.h"
#include "game/abilities/ShadowAttack.h"
#include "game/abilities/ShadowClone.h"
#include "game/abilities/ShadowCloneManager.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/AbilitySkill.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

game::Hit Blow(int amount) {
    game::Hit hit;
    hit.amount = amount;
    return hit;
}

class ShadowClones : public AbilitiesWorld {
protected:
    // The hero starts at 20 of 100 health, which leaves room for gifts of up to 80 before the
    // maximum could cut them short. The clones' gifts go into the store, so the tests read the
    // health from there.
    void SetUp() override {
        AbilitiesWorld::SetUp();
        game::RegisterHeroAbilityTemplates();
        hero = Create("Hero");
        hero->SetTag("Player");
        hero->AddComponent<game::PlayerHealth>();
        store->maxHealth = 100;
        store->currentHealth = 20;
    }

    // Steps one frame before returning, so the clone has run its first update when a test looks at
    // it, for example for its aura.
    game::ShadowClone* MakeClone(engine::Vec2 at = {}) {
        auto* clone = engine::Instantiate(engine::ObjectTemplate::Find(game::kShadowCloneTemplate), engine::Vec3(at))
                          ->GetComponent<game::ShadowClone>();
        StepFrames(1);
        return clone;
    }

    static size_t Clones() { return engine::FindObjectsOfType<game::ShadowClone>().size(); }
    // Finds the appear effects by object name among all sprites. Each comparison adds 0 or 1 to
    // the count.
    static size_t Effects() {
        size_t n = 0;
        for (auto* o : engine::FindObjectsOfType<engine::render::SpriteRenderer>()) n += o->Object().Name() == "CloneAppear";
        return n;
    }

    engine::SceneObject* hero = nullptr;
};

TEST_F(ShadowClones, TheFirstCloneIsCalledTwoSecondsAfterTheSkillArrivesFiveLaterAndTheNextCallTwentyAfter) {
    auto* manager = hero->AddComponent<game::ShadowCloneManager>();
    manager->shadowClonePrefab = engine::ObjectTemplate::Find(game::kShadowCloneTemplate);
    manager->appearEffectPrefab = engine::ObjectTemplate::Find("CloneAppearEffect");
    manager->playerTransform = hero;
    Activate(store->shadowCloneSkill());
    // The effect is due at 2 s, so the readings at 1.9 and 2.1 s bracket it. The clone follows 5 s
    // later and is bracketed the same way, at 6.95 and 7.15 s.
    StepSeconds(1.9f);
    EXPECT_EQ(Effects(), 0u);
    StepSeconds(0.2f);
    EXPECT_EQ(Effects(), 1u);
    EXPECT_EQ(Clones(), 0u);
    StepSeconds(4.85f);
    EXPECT_EQ(Clones(), 0u);
    StepSeconds(0.2f);
    EXPECT_EQ(Clones(), 1u);
    StepSeconds(0.3f);
    EXPECT_EQ(Effects(), 0u) << "the effect leaves 0.2 s after the clone comes";
    StepSeconds(21.9f - 7.35f);
    EXPECT_EQ(Effects(), 0u);
    StepSeconds(0.3f);
    EXPECT_EQ(Effects(), 1u) << "the next call, 20 s after the first";
}

TEST_F(ShadowClones, ACloneThatFallsGivesBackAllItTookAndOneThatFadesGivesNothing) {
    auto* clone = MakeClone();
    const engine::Ref<engine::SceneObject> held = &clone->Object();
    EXPECT_TRUE(game::DealHit(clone->Object(), Blow(15)));
    // Soaking up a blow gives nothing yet; the hero is healed only when the clone falls.
    EXPECT_EQ(store->currentHealth, 20);
    // 15 + 30 = 45 is enough to fell the clone, and the whole sum goes to the hero: 20 + 45 = 65.
    game::DealHit(clone->Object(), Blow(30));
    EXPECT_EQ(store->currentHealth, 65) << "healed by the 45 it soaked up";
    EXPECT_FALSE(game::DealHit(clone->Object(), Blow(10))) << "a falling clone takes no more";
    StepFrames(1);
    EXPECT_FALSE(held);

    auto* idle = MakeClone();
    game::DealHit(idle->Object(), Blow(10));
    // Just past the clone's ten-second life. The 10 it took is lost with it.
    StepSeconds(10.1f);
    EXPECT_EQ(Clones(), 0u);
    EXPECT_EQ(store->currentHealth, 65) << "a clone that lives out its time gives nothing";
}

TEST_F(ShadowClones, WithoutAHeroTheGiftIsSkipped) {
    auto* clone = MakeClone();
    // The hero is gone before the clone falls, so the fall finds nobody to heal. It must still
    // complete and leave the stored health at 20.
    engine::Destroy(hero);  // teleported away, or the level is ending
    StepFrames(1);
    game::DealHit(clone->Object(), Blow(50));
    StepFrames(1);
    EXPECT_EQ(store->currentHealth, 20);
    EXPECT_EQ(Clones(), 0u);
}

TEST_F(ShadowClones, TheAuraHitsOnEntryThenEveryIntervalAgainAtOnceOnReentryAndForgetsTheDead) {
    // Comes before MakeClone, because a clone gets its aura only if the skill is already active
    // when it is made.
    Activate(store->shadowCloneXSkill());
    auto* clone = MakeClone({0, 0});
    ASSERT_TRUE(clone->shadowAttackInstance);
    auto* aura = clone->shadowAttackInstance->GetComponent<game::ShadowAttack>();
    auto* enemy = MakeEnemy({0, 0.62f});
    StepFrames(2);
    EXPECT_EQ(enemy->health, 990) << "hit as it comes in";
    // The readings fall about 1.4 and 1.55 s after the entry, on either side of the 1.5 s
    // interval.
    StepSeconds(1.4f);
    EXPECT_EQ(enemy->health, 990);
    StepSeconds(0.15f);
    EXPECT_EQ(enemy->health, 980) << "then every 1.5 s";
    // Leaving the aura clears the enemy's wait. It is struck on return although far less than 1.5
    // s have passed since the last hit.
    enemy->GetTransform().SetPosition({10, 0});
    StepFrames(2);
    enemy->GetTransform().SetPosition({0, 0.62f});
    StepFrames(2);
    EXPECT_EQ(enemy->health, 970) << "back in: hit again at once";

    // One hit takes 10, so 5 health does not survive the next one.
    enemy->health = 5;  // the next hit kills it; the aura must not go on striking what is left
    const engine::Ref<engine::SceneObject> body = &enemy->Object();
    StepSeconds(1.6f);
    EXPECT_FALSE(body);
    // The dead enemy must drop out of the aura's list. The clone is only a few seconds old here,
    // so the aura pointer is still valid.
    EXPECT_EQ(aura->EnemiesInRange(), 0u);
}

TEST_F(ShadowClones, TheFollowUpTakenWhileACloneLivesArmsOnlyTheNextOne) {
    auto* first = MakeClone();
    Activate(store->shadowCloneXSkill());
    StepFrames(1);
    // The clone was made before the skill arrived and stays unarmed after it; only the one made
    // next carries an aura.
    EXPECT_FALSE(first->shadowAttackInstance);
    auto* second = MakeClone({5, 0});
    EXPECT_TRUE(second->shadowAttackInstance);
}

}  // namespace
}  // namespace abilities_test
