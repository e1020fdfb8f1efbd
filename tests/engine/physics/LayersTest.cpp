// Who collides with whom: the layer matrix, IgnoreCollision and layer changes.
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// Places discs so that they overlap, steps the world a frame at a time and reads the first disc's
// ContactLog to see whether the pair met. Three things decide that here: the layer matrix, a ban
// on a single pair, and the layer an object is on now. Each test also undoes its change and steps
// again, because contacts that were held back must begin once the filter allows them.
class LayersTest : public testing_support::TestWorld {
protected:
    // The lookups run while the fixture is constructed, after its TestWorld base and before SetUp.
    int enemy = Layers::NameToLayer("Enemy");
    int frozen = Layers::NameToLayer("FrozenEnemies");
    int boss = Layers::NameToLayer("Boss");
};

TEST_F(LayersTest, TheGameLayersAreNamed) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    // Above 0 rules out both Default's own index and a negative result.
    EXPECT_GT(enemy, 0);
    EXPECT_GT(frozen, 0);
    EXPECT_GT(boss, 0);
    // A mask has one bit per layer: layers 3 and 5 would give 8 | 32 = 40.
    EXPECT_EQ(Layers::GetMask({"Enemy", "Boss"}), (1u << enemy) | (1u << boss));
}

TEST_F(LayersTest, TheMatrixDecidesWhichLayersMeetForCollisionsAndTriggers) {
    Physics2D::IgnoreLayerCollision(enemy, frozen);
    Physics2D::IgnoreLayerCollision(boss, boss);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(frozen, enemy));  // symmetric
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, boss));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(enemy) & (1u << frozen), 0u);

    struct Case {
        int a, b;
        bool trigger;
        bool meet;
    };
    // The order of the rows matters: the checks after the loop pick pairs 2, 3 and 4 by index.
    const Case cases[] = {
        {0, 0, false, true},          {enemy, enemy, false, true}, {enemy, frozen, false, false},
        {frozen, enemy, true, false}, {boss, boss, true, false},   {enemy, boss, false, true},
        {frozen, frozen, false, true},
    };
    float y = 0;
    std::vector<std::pair<Collider2D*, Collider2D*>> made;
    for (const Case& c : cases) {
        // Two overlapping discs far from every other case.
        Body2D* first = MakeBall(engine(), "First", {0, y}, 0.5f, c.a);
        Body2D* second = MakeBall(engine(), "Second", {0.5f, y}, 0.5f, c.b);
        second->Object().GetComponent<Collider2D>()->SetIsTrigger(c.trigger);
        auto* log = first->Object().AddComponent<ContactLog>();
        // One step is enough, since the centres are 0.5 apart and the radii add up to 1.
        StepFrames(1, kStep);
        const std::string expected = std::string(c.trigger ? "TriggerEnter" : "CollisionEnter") + ":Second";
        EXPECT_EQ(log->Count(expected), c.meet ? 1 : 0) << "layers " << c.a << " and " << c.b;
        made.emplace_back(first->Object().GetComponent<Collider2D>(), second->Object().GetComponent<Collider2D>());
        EXPECT_EQ(made.back().first->IsTouching(*made.back().second), c.meet);
        y += 10;
    }

    // Lifting an ignore lets the overlapping pairs of those layers meet at the next step.
    Physics2D::IgnoreLayerCollision(enemy, frozen, false);
    StepFrames(1, kStep);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, frozen));
    // Ignored pairs were never pushed apart, so they still overlap and can meet without being
    // moved.
    EXPECT_TRUE(made[2].first->IsTouching(*made[2].second));
    EXPECT_TRUE(made[3].first->IsTouching(*made[3].second));
    EXPECT_FALSE(made[4].first->IsTouching(*made[4].second));  // Boss-Boss still ignored
}

TEST_F(LayersTest, IgnoreCollisionSeparatesOnePairOnly) {
    // With radii of 0.5, A overlaps B by 0.2 and C by 0.1, while B and C are 1.7 apart and never
    // touch.
    Body2D* a = MakeBall(engine(), "A", {0, 0});
    Body2D* b = MakeBall(engine(), "B", {0.8f, 0});
    Body2D* c = MakeBall(engine(), "C", {-0.9f, 0});
    auto* log = a->Object().AddComponent<ContactLog>();
    auto* colA = a->Object().GetComponent<Collider2D>();
    auto* colB = b->Object().GetComponent<Collider2D>();
    auto* colC = c->Object().GetComponent<Collider2D>();
    StepFrames(1, kStep);
    ASSERT_EQ(log->Count("CollisionEnter:B"), 1);

    Physics2D::IgnoreCollision(*colA, *colB);
    // Asked in the opposite order to show that the ban has no direction.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*colB, *colA));
    StepFrames(3, kStep);
    EXPECT_EQ(log->Count("CollisionExit:B"), 1);
    EXPECT_FALSE(colA->IsTouching(*colB));
    EXPECT_TRUE(colA->IsTouching(*colC));  // A and C still meet
    // B may sit inside A now without a push.
    b->SetPosition({0.3f, 0});
    StepFrames(3, kStep);
    // A colliding pair would be pushed apart here, as the discs overlap by 0.7. C is too far away
    // to disturb B.
    EXPECT_NEAR(b->Position().x, 0.3f, 1e-4);

    Physics2D::IgnoreCollision(*colA, *colB, false);
    StepFrames(1, kStep);
    // The log keeps its old entries, so the second meeting makes the count 2.
    EXPECT_EQ(log->Count("CollisionEnter:B"), 2);
}

TEST_F(LayersTest, ChangingTheLayerRefiltersContactsAndQueries) {
    Physics2D::IgnoreLayerCollision(enemy, frozen);
    Body2D* a = MakeBall(engine(), "A", {0, 0}, 0.5f, enemy);
    Body2D* b = MakeBall(engine(), "B", {0.8f, 0}, 0.5f, enemy);
    auto* log = a->Object().AddComponent<ContactLog>();
    StepFrames(1, kStep);
    ASSERT_EQ(log->Count("CollisionEnter:B"), 1);

    b->Object().SetLayer(frozen);  // a fully frozen enemy
    StepFrames(1, kStep);
    EXPECT_EQ(log->Count("CollisionExit:B"), 1);
    auto* colB = b->Object().GetComponent<Collider2D>();
    // The query disc spans x from 0.7 to 0.9 and A ends near 0.5, so B alone can answer, and only
    // under its new layer.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.8f, 0}, 0.1f, 1u << enemy), std::vector<Collider2D*>{});
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.8f, 0}, 0.1f, 1u << frozen), std::vector<Collider2D*>{colB});

    b->Object().SetLayer(enemy);  // thawed
    StepFrames(1, kStep);
    EXPECT_EQ(log->Count("CollisionEnter:B"), 2);
}

}  // namespace
}  // namespace physics_test
