// Overlap queries, closest points and bounds.
#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// Puts colliders of known size at known places and compares what the queries answer with positions
// worked out by hand. Most shapes are placed without a body and most tests never step, so the
// answers must come from the colliders as they stand at the moment of the call. Lists are compared
// as ordered names, which makes the order of the hits part of what is tested.
class QueriesTest : public testing_support::TestWorld {
protected:
    // The trailing arguments go on to AddComponent unchanged, so each shape takes its own. The
    // collider is returned so that a caller can still make it a trigger or disable it.
    template <typename T, typename... Args>
    T* Place(const char* name, Vec2 at, int layer, Args&&... args) {
        SceneObject* o = MakeObject(engine(), name, at, layer);
        return o->AddComponent<T>(std::forward<Args>(args)...);
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (Collider2D* c : hits) out.push_back(c->Object().Name());
        return out;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(QueriesTest, OverlapQueriesFilterByMaskAndKeepActivationOrder) {
    const int enemy = Layers::NameToLayer("Enemy"), boss = Layers::NameToLayer("Boss");
    Place<CircleCollider2D>("Beetle", {1, 0}, enemy, 0.3f);
    // The lower edge is at 1.2 - 0.25 = 0.95, just inside the circle of radius 1 used below.
    Place<BoxCollider2D>("Crate", {0, 1.2f}, 0, Vec2{0.5f, 0.5f});
    // Its right side is at -1.2 + 0.3 = -0.9, again just inside radius 1.
    Place<CapsuleCollider2D>("Queen", {-1.2f, 0}, boss, Vec2{0.6f, 2}, CapsuleDirection2D::Vertical);
    Place<CircleCollider2D>("Spores", {0, -1}, enemy, 0.4f)->SetIsTrigger(true);
    Place<CircleCollider2D>("FarBeetle", {5, 0}, enemy, 0.3f);
    // At y = -1.8 the fence is missed by radius 1 and reached by radius 2.
    Place<EdgeCollider2D>("Fence", {0, 0}, 0, std::vector<Vec2>{{-3, -1.8f}, {3, -1.8f}});
    // It lies well within radius 1, so only being disabled keeps it out of the answers.
    Place<CircleCollider2D>("Sleeper", {0.5f, 0.5f}, enemy, 0.3f)->SetEnabled(false);
    // A crowd far away that the broad phase must not drag into the answers.
    for (int i = 0; i < 500; ++i)
        Place<CircleCollider2D>("Filler", {40.0f + static_cast<float>(i % 25), static_cast<float>(i / 25)}, enemy, 0.3f);

    const std::uint32_t all = Physics2D::kAllLayers;
    const std::uint32_t enemies = 1u << enemy;
    struct Case {
        const char* what;
        std::uint32_t mask;
        Names_ expected;
    } cases[] = {
        {"all layers", all, {"Beetle", "Crate", "Queen", "Spores"}},
        {"enemies", enemies, {"Beetle", "Spores"}},
        {"enemies and bosses", enemies | (1u << boss), {"Beetle", "Queen", "Spores"}},
        {"nothing", 0, {}},
    };
    std::vector<Collider2D*> hits;
    for (const Case& c : cases) {
        // The same vector serves all cases, so a query has to replace its contents: the last case
        // expects it empty after earlier hits.
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.0f, c.mask, hits), static_cast<int>(c.expected.size())) << c.what;
        EXPECT_EQ(Names(hits), c.expected) << c.what;
    }
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2.0f, all)),
              (Names_{"Beetle", "Crate", "Queen", "Spores", "Fence"}));
    ASSERT_NE(Physics2D::OverlapCircle({0, 0}, 1.0f, enemies), nullptr);
    // The single form gives the first in order, not the nearest: Spores' edge is 0.6 away and
    // Beetle's 0.7.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, enemies)->Object().Name(), "Beetle");
    EXPECT_EQ(Physics2D::OverlapCircle({20, 20}, 1.0f), nullptr);

    // The setting is static and so not tied to one query. It is put back below because later
    // queries expect Spores, a trigger.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, enemies)), Names_{"Beetle"});
    Physics2D::SetQueriesHitTriggers(true);

    // A long thin box reaches only what lies along it, turned or not.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4, 0.2f}, 0, all)), (Names_{"Beetle", "Queen"}));
    // Turned by 90 degrees the box covers y from -2 to 2, which takes in the fence at -1.8.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4, 0.2f}, 90, all)), (Names_{"Crate", "Spores", "Fence"}));
    // Its corners reach only about 0.14 from the centre, and the nearest enabled shape starts at
    // 0.6.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.2f, 0.2f}, 45, all).size(), 0u);
}

TEST_F(QueriesTest, PointQueriesFollowTheTrueShapes) {
    // A vertical capsule 1 wide and 3 tall: round caps, so the corners of its box are empty.
    auto* capsule = Place<CapsuleCollider2D>("Capsule", {0, 0}, 0, Vec2{1, 3}, CapsuleDirection2D::Vertical);
    auto* box = Place<BoxCollider2D>("Box", {5, 0}, 0, Vec2{2, 1});
    box->GetTransform().SetRotation(90);  // now 1 wide and 2 tall
    // The caps have radius 0.5 around y = 1 and y = -1, so (0.45, 1.45) is about 0.64 from the
    // upper centre and misses. The point (5.9, 0) would be inside the box had it not been turned.
    struct Case {
        Vec2 point;
        const Collider2D* expected;
    } cases[] = {
        {{0, 1.45f}, capsule}, {{0.45f, 1.45f}, nullptr}, {{0.45f, 0}, capsule}, {{0, -1.45f}, capsule},
        {{5, 0.9f}, box},      {{5.9f, 0}, nullptr},      {{5.45f, -0.9f}, box},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
        // The capsule is also asked directly, and must refuse the points that belong to the box or
        // to nothing.
        EXPECT_EQ(capsule->OverlapPoint(c.point), c.expected == capsule);
    }
}

TEST_F(QueriesTest, ClosestPointAndBoundsOfEachShape) {
    auto* circle = Place<CircleCollider2D>("Circle", {0, 0}, 0, 1.0f, Vec2{1, 0});  // centre at (1, 0)
    auto* box = Place<BoxCollider2D>("Box", {10, 0}, 0, Vec2{2, 2});
    box->GetTransform().SetRotation(45);
    auto* capsule = Place<CapsuleCollider2D>("Capsule", {20, 0}, 0, Vec2{4, 1}, CapsuleDirection2D::Horizontal);
    // Half the diagonal of the 2 by 2 box, about 1.414: the distance from its centre to each
    // corner.
    const float d = std::sqrt(2.0f);
    struct Case {
        const Collider2D* collider;
        Vec2 from, expected;
    } cases[] = {
        {circle, {4, 0}, {2, 0}},
        {circle, {1, 0.5f}, {1, 0.5f}},  // inside: the point itself
        {box, {10, 5}, {10, d}},         // the top corner of the turned box
        {box, {13, 0}, {10 + d, 0}},
        {capsule, {25, 0}, {22, 0}},    // tip of the right cap
        {capsule, {20, 3}, {20, 0.5f}},  // flat side
    };
    for (const Case& c : cases) {
        const Vec2 p = c.collider->ClosestPoint(c.from);
        EXPECT_NEAR(p.x, c.expected.x, 0.02f) << c.collider->Object().Name();
        EXPECT_NEAR(p.y, c.expected.y, 0.02f) << c.collider->Object().Name();
    }
    const Bounds2D b = box->Bounds();
    // Bounds stay aligned with the axes, so the turned box reaches from about 8.59 to 11.41 in x.
    EXPECT_NEAR(b.min.x, 10 - d, 0.02f);
    EXPECT_NEAR(b.max.y, d, 0.02f);
    // The object is at 0, so a centre of 1 shows that the collider's offset is counted.
    EXPECT_NEAR(circle->Bounds().Center().x, 1, 1e-4);
    EXPECT_NEAR(capsule->Bounds().Size().x, 4, 0.02f);
    EXPECT_NEAR(capsule->Bounds().Size().y, 1, 0.02f);
}

TEST_F(QueriesTest, QueriesSeeObjectsMovedByCodeBeforeTheNextStep) {
    auto* post = Place<BoxCollider2D>("Post", {0, 0}, 0, Vec2{1, 1});  // no body: the static holder
    Body2D* ball = MakeBall(engine(), "Ball", {10, 0});
    post->GetTransform().SetPosition({3, 3, 0});
    // Moved through the Transform, not the body, and no step follows: the queries themselves must
    // notice the change.
    ball->GetTransform().SetPosition({-3, 3, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), post);
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 3}), ball->Object().GetComponent<Collider2D>());
    // The old places must be empty too, or a stale copy of the shape would still answer.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
    EXPECT_NEAR(post->Bounds().Center().x, 3, 1e-4);
}

}  // namespace
}  // namespace physics_test
