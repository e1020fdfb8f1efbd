// The smoke skills' clouds and their release, and the sun shield's light.
#include <set>
#include <string>
#include <vector>

#include "game/abilities/ChiliCreature.h"
#include "game/abilities/GarlicStench.h"
#include "game/abilities/HeroAbilityTemplates.h"
#include "game/abilities/LactoseIntolerance.h"
#include "game/abilities/LactoseIntoleranceManager.h"
#include "game/abilities/SmokeCloud.h"
#include "game/abilities/SunShield.h"
#include "game/abilities/Twister.h"
#include "game/skills/AbilitySkill.h"
#include "tests/game/abilities/AbilitiesTestWorld.h"

namespace abilities_test {
namespace {

using engine::Vec2;

// A fixture with a tagged hero and the ability templates in place. Tests either let a manager
// release clouds on its timer or place a single cloud by hand, then step the clock and read
// counts, health or positions.
class SmokeClouds : public AbilitiesWorld {
protected:
    void SetUp() override {
        AbilitiesWorld::SetUp();
        // Registered before any test body runs, because MakeManager and Release both look the
        // templates up by name.
        game::RegisterHeroAbilityTemplates();
        hero = Create("Hero");
        hero->SetTag("Player");
    }

    // The prefabs and the player's transform are filled in right after the component is added, so
    // callers must step a frame only once this has returned.
    game::LactoseIntoleranceManager* MakeManager() {
        auto* m = hero->AddComponent<game::LactoseIntoleranceManager>();
        m->lactosePrefab = engine::ObjectTemplate::Find(game::kLactoseCloudTemplate);
        m->garlicPrefab = engine::ObjectTemplate::Find(game::kGarlicCloudTemplate);
        m->chiliPrefab = engine::ObjectTemplate::Find(game::kChiliCreatureTemplate);
        m->twisterPrefab = engine::ObjectTemplate::Find(game::kTwisterTemplate);
        m->playerTransform = hero;
        return m;
    }

    // Takes a skill as a level-up card does: flags first, then the store's event.
    void Take(game::Skill* skill) {
        Activate(skill);
        skill->ApplyEffect();
    }

    // Counts by component type, so SmokeCloud takes in every kind of cloud while a type such as
    // GarlicStench counts its own kind alone.
    template <typename T>
    static size_t Count() { return engine::FindObjectsOfType<T>().size(); }

    // Puts a cloud into the world without a manager or a skill, so no timed release adds a second
    // one during the test.
    template <typename Cloud>
    Cloud* Release(const char* name, Vec2 at = {}) {
        return engine::Instantiate(engine::ObjectTemplate::Find(name), engine::Vec3(at))->GetComponent<Cloud>();
    }

    engine::SceneObject* hero = nullptr;
};

TEST_F(SmokeClouds, TakingLactoseReleasesAtOnceThenEveryFifteenSecondsAndLaterCardsChooseTheKind) {
    auto* manager = MakeManager();
    StepFrames(1);
    EXPECT_EQ(Count<game::SmokeCloud>(), 0u) << "nothing without a smoke skill";
    Take(store->lactoseIntoleranceSkill());
    StepFrames(1);
    EXPECT_EQ(Count<game::LactoseIntolerance>(), 1u);
    EXPECT_TRUE(manager->IsReleasing());
    // Still short of 15 seconds after the first release. The next 0.3 seconds carry the clock to
    // about 15.1, just past the second one.
    StepSeconds(14.8f);
    EXPECT_EQ(Count<game::SmokeCloud>(), 1u);
    StepSeconds(0.3f);
    EXPECT_EQ(Count<game::LactoseIntolerance>(), 2u) << "the card's promise: every 15 seconds";

    Take(store->garlicStenchSkill());  // no second immediate cloud in this level
    StepFrames(1);
    EXPECT_EQ(Count<game::GarlicStench>(), 0u);
    // The timer kept running when the card was taken and is about 0.1 seconds into its period, so
    // these 15 seconds hold exactly one release.
    StepSeconds(15);
    EXPECT_EQ(Count<game::GarlicStench>(), 1u);

    Take(store->chiliCreatureSkill());  // chili beats garlic
    StepSeconds(15);
    EXPECT_EQ(Count<game::ChiliCreature>(), 1u);
}

TEST_F(SmokeClouds, ALevelEnteredWithASmokeSkillReleasesAtOnceAndKeepsReleasing) {
    // Set before the manager exists and without ApplyEffect, so the manager has to notice the
    // skill by itself when it starts.
    Activate(store->twisterSkill());  // carried over from an earlier level: no event in this one
    auto* manager = MakeManager();
    StepFrames(1);
    EXPECT_EQ(Count<game::Twister>(), 1u);
    EXPECT_TRUE(manager->IsReleasing());
    StepSeconds(15.1f);
    EXPECT_EQ(Count<game::Twister>(), 2u);
}

TEST_F(SmokeClouds, EachCloudHurtsWithinItsRadiusOnceASecondForItsNumberOfTicks) {
    const struct {
        const char* name;
        float radius;
        int ticks, damage;
    } cases[] = {
        {game::kLactoseCloudTemplate, 1, 13, 1},
        {game::kGarlicCloudTemplate, 1.5f, 18, 2},
        {game::kChiliCreatureTemplate, 1.5f, 23, 3},
        {game::kTwisterTemplate, 1, 23, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cloud = Release<game::SmokeCloud>(c.name, {0, 0});
        // Held still, so only the reach is measured: no walk, no circling, no swirl.
        if (auto* g = cloud->Object().GetComponent<game::GarlicStench>()) g->moveRadius = 0;
        if (auto* ch = cloud->Object().GetComponent<game::ChiliCreature>()) ch->moveSpeed = 0;
        if (auto* t = cloud->Object().GetComponent<game::Twister>()) {
            // The pull goes to zero along with the walk, since it could drag the outside enemy
            // into reach.
            t->moveSpeed = t->pullForce = t->pullRadius = 0;
            t->offsetY = 0;
        }
        // The reach is measured to the enemy's body (a 0.3 circle), as the physics sees it.
        auto* inside = MakeEnemy({c.radius + 0.25f, 0});
        auto* outside = MakeEnemy({0, -(c.radius + 0.35f)});
        StepSeconds(1.9f);
        EXPECT_EQ(inside->health, 1000) << "nothing during the fade-in";
        // Long enough for the longest case, 23 ticks at one a second, and for the fade-out after
        // it. The lactose enemy ends at 1000 - 13 * 1 = 987, the garlic one at 1000 - 18 * 2 =
        // 964.
        StepSeconds(36);
        EXPECT_EQ(inside->health, 1000 - c.ticks * c.damage);
        EXPECT_EQ(outside->health, 1000);
        EXPECT_EQ(Count<game::SmokeCloud>(), 0u) << "faded out and gone";
        engine::Destroy(&inside->Object());
        engine::Destroy(&outside->Object());
        StepFrames(1);
    }
}

TEST_F(SmokeClouds, EveryFifthGarlicKillAndEveryThirdChiliKillBursts) {
    const struct {
        const char* name;
        int every;
    } cases[] = {{game::kGarlicCloudTemplate, 5}, {game::kChiliCreatureTemplate, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bursts are counted from the log, so each case has to start with an empty one.
        log().Clear();
        auto* cloud = Release<game::SmokeCloud>(c.name, {0, 0});
        if (auto* g = cloud->Object().GetComponent<game::GarlicStench>()) g->moveRadius = 0;
        if (auto* ch = cloud->Object().GetComponent<game::ChiliCreature>()) ch->moveSpeed = 0;
        StepSeconds(2.1f);  // active; the first tick came
        // One enemy per tick that the tick kills, far enough apart that no burst reaches another.
        int bursts = 0;
        // Two full rounds show that the count carries on after a burst: garlic bursts at kills 5
        // and 10, chili at 3 and 6. Checking after every kill also catches a burst that comes too
        // early.
        for (int kill = 1; kill <= 2 * c.every; ++kill) {
            MakeEnemy({0.2f, 0}, 1);
            // The loop starts about 0.1 seconds after a tick, so each one-second step holds one
            // tick, which finds one new enemy with 1 health.
            StepSeconds(1);
            const bool expected = kill % c.every == 0;
            bursts += expected;
            EXPECT_EQ(log().Count("StenchBang вызван у наземного врага!"), bursts) << "kill " << kill;
        }
        EXPECT_EQ(cloud->enemiesKilledInCloud, 2 * c.every);
        // Removed while still active, so that its ticks can't take the kills meant for the next
        // case's cloud.
        engine::Destroy(&cloud->Object());
        StepFrames(1);
    }
}

TEST_F(SmokeClouds, AChiliCreatureReleasedBeyondItsBeatTurnsAtOnceAndWalksBack) {
    auto* chili = Release<game::ChiliCreature>(game::kChiliCreatureTemplate, {10, 0});
    // Read before the turn, so the check compares the flipped scale with the creature's own size.
    const float scaleX = chili->GetTransform().LocalScale().x;
    StepSeconds(2.05f);  // the fade-in ends; the first walking frame follows
    StepFrames(1);
    EXPECT_FALSE(chili->movingRight);
    EXPECT_FLOAT_EQ(chili->GetTransform().LocalScale().x, -scaleX);
    const float x = chili->GetTransform().Position().x;
    StepSeconds(1);
    // Two units to the left in one second, measured from where it stood after turning.
    EXPECT_NEAR(chili->GetTransform().Position().x, x - 2, 0.05f);
}

TEST_F(SmokeClouds, ATwisterSwirlsAnEnemyClockwiseWhileDrawingItIn) {
    hero->GetTransform().SetPosition({0, 0});
    auto* twister = Release<game::Twister>(game::kTwisterTemplate, {0, 0});
    // With no walk and no offset the twister's centre stays at the origin, so the enemy's angle
    // and distance can be taken from its position alone.
    twister->moveSpeed = 0;
    twister->offsetY = 0;
    twister->damageRadius = 0;
    auto* enemy = MakeEnemy({2, 0});
    StepSeconds(2.05f);
    ASSERT_TRUE(twister->IsActive());
    // Read here instead of assuming (2, 0), because the swirl may already have moved the enemy
    // since the fade-in ended.
    const Vec2 before = enemy->GetTransform().Position().xy();
    StepSeconds(0.5f);
    const Vec2 after = enemy->GetTransform().Position().xy();
    // atan2 grows anticlockwise, so before minus after is positive for a clockwise turn. Half a
    // second at 2 radians a second gives 1, and starting near angle 0 keeps clear of the jump at
    // pi.
    const float turned = std::atan2(before.y, before.x) - std::atan2(after.y, after.x);
    EXPECT_NEAR(turned, 1.0f, 0.05f) << "2 radians a second, clockwise";
    EXPECT_NEAR(before.Magnitude() - after.Magnitude(), 0.05f, 0.01f) << "0.1 units a second inward";
}

class SunLight : public SmokeClouds {
protected:
    game::SunShield* MakeSun() {
        auto* sun = Create("SunShield")->AddComponent<game::SunShield>();
        return sun;
    }
};

TEST_F(SunLight, TheAuraBurnsAGroundEnemyOncePerFiveSecondsAndTheStrikeHitsTenOfFifteen) {
    auto* sun = MakeSun();
    sun->sunHitRadius = 0;  // the aura alone first
    auto* near = MakeEnemy({1, 0});
    StepSeconds(4.9f);
    // One burn of 3 has already landed by now; the second comes as the clock passes 5 seconds.
    EXPECT_EQ(near->health, 1000 - 3);
    StepSeconds(0.2f);
    EXPECT_EQ(near->health, 1000 - 6);

    // Otherwise this enemy, well within the strike's radius of 10, could take one of its ten
    // places.
    engine::Destroy(&near->Object());
    StepFrames(1);
    sun->radius = 0;
    sun->sunHitRadius = 10;
    std::vector<game::EnemyController*> crowd;
    // Fifteen steps of 24 degrees make a full circle, with everyone at distance 6 and so in reach
    // of the strike.
    for (int i = 0; i < 15; ++i) crowd.push_back(MakeEnemy(engine::math::Rotate({6, 0}, 24.0f * static_cast<float>(i))));
    sun->SunHit();
    int struck = 0;
    // Only an enemy hit exactly once matches, so ten here means ten different enemies, none struck
    // twice.
    for (auto* e : crowd) struck += e->health == 1000 - game::SunShield::kSunHitDamage;
    EXPECT_EQ(struck, 10);
}

}  // namespace
}  // namespace abilities_test
