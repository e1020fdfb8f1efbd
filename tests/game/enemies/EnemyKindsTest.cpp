#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/StatusEffects.h"
#include "tests/support/TestWorld.h"

namespace enemies_test {
namespace {

// The shipped table: five kinds, each composing all four parts with its own numbers.
TEST(EnemyKinds, TheShippedTableLoadsEveryKindWithItsNumbers) {
    const game::EnemyKindTable table = game::LoadEnemyKinds();
    EXPECT_TRUE(table.rejected.empty()) << table.rejected.front();
    ASSERT_EQ(table.kinds.size(), 5u);
    struct Case {
        const char* name;
        int health;
        float moveSpeed;
        int damage;
        float attackRange;
    };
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
    const std::string good =
        R"({"name":"B","look":"Beetle","parts":["EnemyLife"],"health":5,"damage":1,"moveSpeed":1,"attackRange":1,"radius":1,"mass":1})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const game::EnemyKindTable t = game::ParseEnemyKinds(std::string(R"({"kinds":[)") + c.kind + "," + good + "]}");
        ASSERT_EQ(t.kinds.size(), 1u);
        EXPECT_EQ(t.kinds[0].name, "B");
        ASSERT_FALSE(t.rejected.empty());
        EXPECT_EQ(t.rejected[0], c.expected);
    }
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
    const std::string flyer =
        R"("look":"Wasp","health":5,"moveSpeed":1,"attackRange":1,"attackCooldown":1,"radius":1,"shotSpeed":1,"shotRadius":1)";
    struct Case {
        std::string row;
        const char* expected;
    };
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
        ASSERT_EQ(t.rejected.size(), 1u);
        EXPECT_EQ(t.rejected[0], c.expected);
    }
}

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
    EXPECT_EQ(stag->GetComponents<game::StatusEffects>().size(), 1u) << "the controller adds nothing to a composed enemy";
}

}  // namespace
// The table reads numbers as every data file does: a text or a whole decimal that means an
// in-range number is that number; a huge or non-finite one is refused.
TEST(EnemyKinds, NumbersReadAsTheyDoInEveryDataFile) {
    const game::EnemyKindTable t = game::ParseEnemyKinds(R"({"kinds":[
        {"name":"A","look":"Mite","parts":[],"health":"5","damage":2.0,"moveSpeed":"1.5","attackRange":1,"radius":1,"mass":1},
        {"name":"B","look":"Mite","parts":[],"health":5,"damage":1,"moveSpeed":1e39,"attackRange":1,"radius":1,"mass":1}]})");
    ASSERT_EQ(t.kinds.size(), 1u);
    EXPECT_EQ(t.kinds[0].health, 5);
    EXPECT_EQ(t.kinds[0].damage, 2);
    EXPECT_FLOAT_EQ(t.kinds[0].moveSpeed, 1.5f);
    EXPECT_EQ(t.rejected, std::vector<std::string>{"enemy kind 'B': 'moveSpeed' must be a finite number above 0"});
}

}  // namespace enemies_test
