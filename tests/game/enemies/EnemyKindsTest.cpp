/*
 * Checks how enemy kinds get from JSON text to living objects. The parsing tests feed rows to the
 * table and compare the accepted kinds and the exact messages for refused ones; a bad row must
 * never cost its neighbours. The template tests register the shipped kinds, build enemies from
 * them and, for each kind, go through hit, death, pooling and reuse. Templates have to be
 * registered before they are looked up by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FlyEnemy.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/StatusEffects.h"
#include "tests/support/TestWorld.h"

namespace enemies_test {
namespace {

// The shipped table: five kinds, each composing all four parts with its own numbers.
TEST(EnemyKinds, TheShippedTableLoadsEveryKindWithItsNumbers) {
    const game::EnemyKindTable table = game::LoadEnemyKinds();
    // The message after the check is built only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(table.rejected.empty()) << table.rejected.front();
    // Stops the test on a wrong count, because the loop below reads the table by index.
    ASSERT_EQ(table.kinds.size(), 5u);
    struct Case {
        const char* name;
        int health;
        float moveSpeed;
        int damage;
        float attackRange;
    };
    // Rows are compared by position, so the order of the shipped table matters here, not just its
    // content.
    const Case cases[] = {{"Mite", 10, 3.3f, 2, 0.8f}, {"Beetle", 60, 3.0f, 10, 1.5f}, {"Stag", 200, 1.8f, 20, 1.8f},
                          {"Roach", 35, 4.5f, 8, 1.2f}, {"IceMite", 40, 3.2f, 6, 1.1f}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const game::EnemyKind& k = table.kinds[i];
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.name, cases[i].name);
        EXPECT_EQ(k.health, cases[i].health);
        EXPECT_FLOAT_EQ(k.moveSpeed, cases[i].moveSpeed);
        EXPECT_EQ(k.damage, cases[i].damage);
        EXPECT_FLOAT_EQ(k.attackRange, cases[i].attackRange);
        EXPECT_TRUE(k.chase && k.attack && k.life && k.status);
    }
}

// A bad value leaves out its kind, names the kind and the key, and spares the others.
TEST(EnemyKinds, ABadValueLeavesOutItsKindAndSaysWhy) {
    struct Case {
        const char* kind;
        const char* expected;
    };
    // Each row breaks one rule in an otherwise complete kind, except the last, which has no name
    // and is therefore reported by its index. The numbers cover the lower bound (0), a fraction
    // (2.5), text that is no number, and a negative cooldown; the other rows leave the cooldown
    // out without complaint, so it is optional.
    const Case cases[] = {
        {R"({"name":"A","look":"Mite","parts":[],"health":0,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1})",
         "enemy kind 'A': 'health' must be a whole number from 1 to 1000000"},
        {R"({"name":"A","look":"Mite","parts":[],"health":2.5,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1})",
         "enemy kind 'A': 'health' must be a whole number from 1 to 1000000"},
        {R"({"name":"A","look":"Mite","parts":[],"health":5,"damage":1,"moveSpeed":"fast","attackRange":1,"radius":1,"mass":1})",
         "enemy kind 'A': 'moveSpeed' must be a finite number above 0"},
        {R"({"name":"A","look":"Mite","parts":[],"health":5,"damage":1,"moveSpeed":1,"attackRange":1,"mass":1})",
         "enemy kind 'A': 'radius' is missing"},
        {R"({"name":"A","look":"Mite","parts":["Wings"],"health":5,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1})",
         "enemy kind 'A': 'parts' names an unknown part"},
        {R"({"name":"A","look":"Mite","parts":[],"health":5,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1,"attackCooldown":-1})",
         "enemy kind 'A': 'attackCooldown' must be a finite number of seconds, 0 or more"},
        {R"({"look":"Mite"})", "enemy kind #0 has no name"},
    };
    // Placed after the bad row in the array, so it loads only if parsing goes on past a refusal.
    const std::string good =
        R"({"name":"B","look":"Beetle","parts":["EnemyLife"],"health":5,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const game::EnemyKindTable t = game::ParseEnemyKinds(std::string(R"({"kinds":[)") + c.kind + "," + good + "]}");
        ASSERT_EQ(t.kinds.size(), 1u);
        EXPECT_EQ(t.kinds[0].name, "B");
        ASSERT_FALSE(t.rejected.empty());
        // Compares the first message alone; a row may give rise to more.
        EXPECT_EQ(t.rejected[0], c.expected);
    }
    // A broken document is reported through the same list as a bad row, with no exception for the
    // caller to handle.
    EXPECT_EQ(game::ParseEnemyKinds("[1, 2").rejected, std::vector<std::string>{"the enemy kinds are not a JSON object"});
    EXPECT_EQ(game::ParseEnemyKinds("{}").rejected, std::vector<std::string>{"the enemy kinds have no 'kinds' array"});
}

// The flying rows: the shipped wasp and gnat with their shots' numbers, and a bad row that is
// left out, named, beside a good one (a name is taken once across both sorts).
TEST(EnemyKinds, FlyingRowsLoadWithTheirShotsAndABadOneIsLeftOut) {
    const game::EnemyKindTable shipped = game::LoadEnemyKinds();
    ASSERT_EQ(shipped.flyers.size(), 2u);
    EXPECT_EQ(shipped.flyers[0].name, "Wasp");
    EXPECT_EQ(shipped.flyers[0].shotDamage, 12);
    EXPECT_EQ(shipped.flyers[1].name, "Gnat");
    EXPECT_GT(shipped.flyers[1].moveSpeed, shipped.flyers[0].moveSpeed) << "the gnat is the quick one";

    const std::string ground =
        R"({"name":"B","look":"Beetle","parts":[],"health":5,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1})";
    // The shared middle of a flying row, without name, braces or shotDamage. Each case adds these
    // itself, which is how one of them can leave the damage out.
    const std::string flyer =
        R"("look":"Wasp","health":5,"moveSpeed":1,"attackRange":1,"attackCooldown":1,"radius":1,"shotSpeed":1,"shotRadius":1)";
    struct Case {
        std::string row;
        const char* expected;
    };
    // The third case reuses the name of the ground kind B. Since that row was accepted first, the
    // flying one is refused, although no other flyer has its name.
    const Case cases[] = {
        {R"({"name":"F",)" + flyer + R"(,"shotDamage":0})", "enemy kind 'F': 'shotDamage' must be a whole number from 1 to 1000000"},
        {R"({"name":"F",)" + flyer + "}", "enemy kind 'F': 'shotDamage' is missing"},
        {R"({"name":"B",)" + flyer + R"(,"shotDamage":2})", "enemy kind 'B' appears twice; the first is kept"},
        {"[]", "flying kind #0 is not an object"},
        {R"({"look":"Gnat"})", "flying kind #0 has no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const game::EnemyKindTable t = game::ParseEnemyKinds(R"({"kinds":[)" + ground + R"(],"flyers":[)" + c.row + R"(,{"name":"G",)" +
                                                             flyer + R"(,"shotDamage":3}]})");
        ASSERT_EQ(t.flyers.size(), 1u);
        EXPECT_EQ(t.flyers[0].name, "G");
        // Exactly one message: neither the ground row nor the good flyer G may add a complaint.
        ASSERT_EQ(t.rejected.size(), 1u);
        EXPECT_EQ(t.rejected[0], c.expected);
    }
}

// Building from templates needs a running world, unlike the parsing tests above.
class EnemyTemplateTest : public testing_support::TestWorld {};

// The template composes the parts its row lists; the controller works with what it got.
TEST_F(EnemyTemplateTest, TheTemplateComposesTheListedPartsAndTheNumbers) {
    game::RegisterEnemyTemplates();
    engine::SceneObject* stag = engine::Instantiate(engine::ObjectTemplate::Find("Stag"), {0, 0, 0});
    ASSERT_NE(stag, nullptr);
    auto* enemy = stag->GetComponent<game::EnemyController>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->health, 200);
    EXPECT_FLOAT_EQ(enemy->moveSpeed, 1.8f);
    EXPECT_NE(enemy->Chase(), nullptr);
    EXPECT_NE(enemy->AttackPart(), nullptr);
    EXPECT_NE(enemy->Life(), nullptr);
    EXPECT_NE(enemy->Status(), nullptr);
    // A second one would mean the controller had added its own beside the part from the template.
    EXPECT_EQ(stag->GetComponents<game::StatusEffects>().size(), 1u) << "the controller adds nothing to a composed enemy";
}


// The spawners replace kills from the pool: every kind of the table comes back as its template
// built it, whatever its last life did to it (a hit, a freeze that moved its layer and stilled
// its animation, a burn's visual, a number over its head, a turn to the left).
TEST_F(EnemyTemplateTest, EveryKindComesBackFromThePoolAsBuilt) {
    engine::ObjectTemplate::Register("Crystal", [](engine::Engine& e) { return e.CreateObject("Crystal"); });
    game::RegisterEnemyTemplates();
    engine::SceneObject* hero = Create("Hero");
    hero->SetTag("Player");
    // To the right of both spawn points, so the revived enemy has to gain x when it walks toward
    // the hero.
    hero->GetTransform().SetPosition({12, 0, 0});
    const game::EnemyKindTable table = game::LoadEnemyKinds();
    std::vector<std::string> names;
    for (const game::EnemyKind& k : table.kinds) names.push_back(k.name);
    for (const game::FlyerKind& k : table.flyers) names.push_back(k.name);
    // Five ground kinds and two flyers; a shorter list would quietly leave kinds untested.
    ASSERT_EQ(names.size(), 7u);
    const int enemyLayer = engine::Layers::NameToLayer("Enemy");

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::ObjectTemplate kind = engine::ObjectTemplate::Find(name);
        engine::SceneObject* first = engine::Instantiate(kind, {0, 0, 0});
        ASSERT_NE(first, nullptr);
        auto* ground = first->GetComponent<game::EnemyController>();
        auto* flyer = first->GetComponent<game::FlyEnemy>();
        ASSERT_TRUE(ground || flyer);
        // Both classes share these two bases, and the cast gives the conditional one common type.
        // The references stay in use after the death below, which holds only because the pool
        // hands back the same object, as is asserted there.
        game::Damageable& damageable = ground ? static_cast<game::Damageable&>(*ground) : *flyer;
        game::StatusFlags& flags = ground ? static_cast<game::StatusFlags&>(*ground) : *flyer;
        // Health, speed and child count are taken before anything touches the enemy; they are the
        // values its second life is measured against.
        const int health = ground ? ground->health : flyer->health;
        const float speed = ground ? ground->moveSpeed : flyer->moveSpeed;
        const size_t children = first->GetTransform().Children().size();
        StepSeconds(1.5f);  // past the start freeze

        // One point of damage leaves even the Mite with its 10 health alive, so the effects meet a
        // living enemy.
        damageable.TakeHit({.amount = 1, .status = game::StatusKind::MintFreeze});
        if (ground) {
            // These two calls are made on ground enemies alone; a flyer goes through the hit and
            // the mint freeze.
            ground->FullFreeze();
            ground->Burn();
        }
        // Turned by hand, because with the hero on the right the chase would not leave the sprite
        // facing left.
        first->GetComponent<engine::render::SpriteRenderer>()->SetFlipX(true);
        StepFrames(2);
        // Makes sure there is something to clean up; otherwise the equal child count after reuse
        // would prove nothing.
        ASSERT_GT(first->GetTransform().Children().size(), children) << "the hit and the status left their visuals on it";
        // Far above the highest health in the table, 200, so one hit kills every kind.
        damageable.TakeHit({.amount = 100000});
        // Gives the delayed removal time to finish. Before that the object is not in the pool, and
        // the next request could not return it.
        StepSeconds(0.3f);

        engine::SceneObject* again = engine::Instantiate(kind, {2, 0, 0});
        // The same address proves reuse. Had a new object been built, the checks below would pass
        // without testing any reset.
        ASSERT_EQ(again, first) << "the kill was parked and handed out again";
        EXPECT_EQ(again->GetTransform().Children().size(), children) << "only the template's own children";
        EXPECT_EQ(ground ? ground->health : flyer->health, health);
        EXPECT_FLOAT_EQ(ground ? ground->moveSpeed : flyer->moveSpeed, speed);
        EXPECT_EQ(again->Layer(), enemyLayer);
        EXPECT_FALSE(flags.isFullFrozen || flags.isMintFrozen || flags.isBurned || flags.isSmallBurning || flags.isHoneySlowed);
        EXPECT_TRUE(again->GetComponent<engine::render::Animator>()->Enabled());
        EXPECT_FALSE(again->GetComponent<engine::render::SpriteRenderer>()->FlipX());
        EXPECT_TRUE(ground ? ground->isFrozen : flyer->isFrozen) << "a new life starts with the start freeze";

        // And it lives that life: it comes for the hero once the freeze is over.
        StepSeconds(1.5f);
        // Asks for just 0.2 units from the spawn point at 2, so the slow kinds pass too: the Stag
        // at 1.8 units a second needs about 0.11 s of walking.
        EXPECT_GT(again->GetTransform().Position().x, 2.2f);
        EXPECT_FALSE(damageable.IsDead());
        // Kills it again, so that no enemy of this kind is around when the next one spawns at the
        // same place.
        damageable.TakeHit({.amount = 100000});
        StepSeconds(0.3f);
    }
}

}  // namespace
// The table reads numbers as every data file does: a text or a whole decimal that means an
// in-range number is that number; a huge or non-finite one is refused.
TEST(EnemyKinds, NumbersReadAsTheyDoInEveryDataFile) {
    // The text "5" and the decimal 2.0 both mean whole numbers and are accepted, unlike 2.5 or
    // "fast" in the earlier test. 1e39 fits a double but lies above the largest float, about
    // 3.4e38, so as a speed it is not finite.
    const game::EnemyKindTable t = game::ParseEnemyKinds(R"({"kinds":[
        {"name":"A","look":"Mite","parts":[],"health":"5","damage":2.0,"moveSpeed":"1.5","attackRange":1,"radius":1,"mass":1},
        {"name":"B","look":"Mite","parts":[],"health":5,"damage":1,"moveSpeed":1e39,"attackRange":1,"radius":1,"mass":1}]})");
    ASSERT_EQ(t.kinds.size(), 1u);
    EXPECT_EQ(t.kinds[0].health, 5);
    EXPECT_EQ(t.kinds[0].damage, 2);
    EXPECT_FLOAT_EQ(t.kinds[0].moveSpeed, 1.5f);
    // The full list is compared, so row A must have been read without any message.
    EXPECT_EQ(t.rejected, std::vector<std::string>{"enemy kind 'B': 'moveSpeed' must be a finite number above 0"});
}

}  // namespace enemies_test
