// Trigger and collision callbacks: when they come, who gets them, what they carry, and what
// handlers may do inside them.
#include <algorithm>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class ContactsTest : public testing_support::TestWorld {};

TEST_F(ContactsTest, TriggerEnterStayExitReachEveryComponentOfBothObjects) {
    SceneObject* zone = MakeObject(engine(), "Zone", {0, 0});
    zone->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Body2D* ball = MakeBall(engine(), "Ball", {-3, 0}, 0.25f);
    auto* ballLog = ball->Object().AddComponent<ContactLog>();
    auto* disabledLog = ball->Object().AddComponent<ContactLog>();
    disabledLog->SetEnabled(false);  // contacts still reach it, so it can switch itself on
    ball->SetVelocity({5, 0});

    StepFrames(60, kStep);  // 6 units: in through the left side, out through the right

    ASSERT_GE(zoneLog->entries.size(), 3u) << zoneLog->Summary();
    EXPECT_EQ(zoneLog->entries.front(), "TriggerEnter:Ball");
    EXPECT_EQ(zoneLog->entries.back(), "TriggerExit:Ball");
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
    // 2.5 units of overlap at 0.1 per step, the entering step reporting enter only.
    EXPECT_NEAR(zoneLog->Count("TriggerStay:Ball"), 24, 1);
    EXPECT_EQ(ballLog->Summary(), "TriggerEnter:Zone, TriggerStay:Zone x" +
                                      std::to_string(zoneLog->Count("TriggerStay:Ball")) + ", TriggerExit:Zone");
    EXPECT_EQ(disabledLog->entries, ballLog->entries);
    EXPECT_NEAR(ball->Velocity().x, 5, 1e-4);  // a trigger pushes nothing
}

TEST_F(ContactsTest, CollisionCarriesPointsNormalsAndRelativeVelocityFromEachSide) {
    SceneObject* wall = MakeObject(engine(), "Wall", {2, 0});
    wall->AddComponent<BoxCollider2D>(Vec2{1, 4});  // left face at x = 1.5
    auto* wallLog = wall->AddComponent<ContactLog>();
    Body2D* ball = MakeBall(engine(), "Ball", {0, 0}, 0.5f);
    auto* ballLog = ball->Object().AddComponent<ContactLog>();
    ball->SetVelocity({4, 0});

    StepFrames(40, kStep);

    ASSERT_EQ(ballLog->Count("CollisionEnter:Wall"), 1) << ballLog->Summary();
    ASSERT_EQ(wallLog->Count("CollisionEnter:Ball"), 1) << wallLog->Summary();
    EXPECT_GT(ballLog->Count("CollisionStay:Wall"), 0);  // resting against it
    const auto& seenByBall = ballLog->lastCollision;
    EXPECT_EQ(seenByBall.other, "Wall");
    EXPECT_EQ(seenByBall.otherCollider, "Ball");
    ASSERT_GE(seenByBall.contacts.size(), 1u);
    EXPECT_NEAR(seenByBall.contacts[0].point.x, 1.5f, 0.05f);
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.05f);
    // Normals point from the other collider toward the receiver.
    EXPECT_NEAR(seenByBall.contacts[0].normal.x, -1, 1e-4);
    ASSERT_GE(wallLog->lastCollision.contacts.size(), 1u);
    EXPECT_NEAR(wallLog->lastCollision.contacts[0].normal.x, 1, 1e-4);
    // The other's velocity minus the receiver's, as they met.
    EXPECT_NEAR(seenByBall.relativeVelocity.x, -4, 1e-3);
    EXPECT_NEAR(wallLog->lastCollision.relativeVelocity.x, 4, 1e-3);
    EXPECT_NEAR(ball->Position().x, 1.0f, 0.02f);  // stopped at the wall
}

TEST_F(ContactsTest, ContactsOfChildCollidersAlsoReachTheBodyObject) {
    Body2D* hero = MakeBall(engine(), "Hero", {0, 0}, 0.2f);
    auto* heroLog = hero->Object().AddComponent<ContactLog>();
    SceneObject* aura = engine().CreateObject("Aura");
    aura->GetTransform().SetParent(&hero->GetTransform(), false);
    aura->AddComponent<CircleCollider2D>(1.0f)->SetIsTrigger(true);
    auto* auraLog = aura->AddComponent<ContactLog>();
    MakeObject(engine(), "Crystal", {0.8f, 0})->AddComponent<CircleCollider2D>(0.1f);

    StepFrames(1, kStep);

    EXPECT_EQ(aura->GetComponent<CircleCollider2D>()->AttachedRigidbody(), hero);
    EXPECT_EQ(auraLog->entries, std::vector<std::string>{"TriggerEnter:Crystal"});
    EXPECT_EQ(heroLog->entries, std::vector<std::string>{"TriggerEnter:Crystal"});
}

// A bullet that destroys the enemy it touches, leaves a mark and destroys itself, all inside
// the callback.
class Striker : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        if (!other.CompareTag("Enemy")) return;
        ++*strikes;
        Destroy(&other.Object());
        SceneObject* mark = CreateObject("Mark");
        mark->GetTransform().SetPosition(other.GetTransform().Position());
        mark->AddComponent<CircleCollider2D>(0.3f)->SetIsTrigger(true);
        Destroy(&Object());
    }
    int* strikes = nullptr;  // kept by the test: the striker dies with its bullet
};

TEST_F(ContactsTest, HandlersMayDestroyAndCreateObjectsAndTheDestroyedHearNothingMore) {
    SceneObject* zone = MakeObject(engine(), "Zone", {3, 0});
    zone->AddComponent<BoxCollider2D>(Vec2{8, 8})->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    for (int i = 0; i < 3; ++i) {
        // Three enemies where the bullet arrives, all touched in the same step.
        SceneObject* enemy = MakeObject(engine(), "Enemy", {2, 0.1f * static_cast<float>(i)});
        enemy->SetTag("Enemy");
        enemy->AddComponent<CircleCollider2D>(0.4f);
        enemy->AddComponent<ContactLog>();
    }
    Body2D* bullet = MakeBall(engine(), "Bullet", {0, 0}, 0.1f);
    bullet->Object().GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    int strikes = 0;
    bullet->Object().AddComponent<Striker>()->strikes = &strikes;
    auto* bulletLog = bullet->Object().AddComponent<ContactLog>();
    std::vector<std::string> bulletHeard;
    bool bulletHeardWhileDestroyed = false;
    bulletLog->sink = &bulletHeard;
    bulletLog->sinkCalledWhileDestroyed = &bulletHeardWhileDestroyed;
    bullet->SetVelocity({10, 0});

    ASSERT_TRUE(StepUntil([&] { return strikes > 0; }, 20, kStep));
    EXPECT_EQ(strikes, 1);
    // The frame of the strike has ended: one enemy and the bullet are gone.
    EXPECT_EQ(engine().FindGameObjectsWithTag("Enemy").size(), 2u);
    EXPECT_EQ(engine().Find("Bullet"), nullptr);
    // Its striker spoke first; after that the bullet heard nothing, not even of the same step.
    EXPECT_FALSE(bulletHeardWhileDestroyed);
    ASSERT_FALSE(bulletHeard.empty());
    EXPECT_EQ(bulletHeard.front(), "TriggerEnter:Zone");
    EXPECT_EQ(std::count(bulletHeard.begin(), bulletHeard.end(), "TriggerEnter:Enemy"), 0);
    // The zone saw the bullet leave when it was destroyed, while it still existed.
    EXPECT_EQ(zoneLog->entries.back(), "TriggerExit:Bullet");
    EXPECT_EQ(zoneLog->Count("TriggerExit:Bullet"), 1);

    // The mark made inside the handler is a working trigger.
    SceneObject* mark = engine().Find("Mark");
    ASSERT_NE(mark, nullptr);
    const auto here = Physics2D::OverlapCircleAll(mark->GetTransform().Position().xy(), 0.01f);
    EXPECT_NE(std::find(here.begin(), here.end(), mark->GetComponent<Collider2D>()), here.end());
    Body2D* probe = MakeBall(engine(), "Probe", mark->GetTransform().Position().xy() + Vec2{0, 3}, 0.1f);
    probe->Object().GetComponent<Collider2D>()->SetIsTrigger(true);  // passes through the enemies
    auto* probeLog = probe->Object().AddComponent<ContactLog>();
    probe->SetVelocity({0, -10});
    StepFrames(20, kStep);
    EXPECT_EQ(probeLog->Count("TriggerEnter:Mark"), 1) << probeLog->Summary();
}

enum class Removal { DisableCollider, StopSimulating, DeactivateObject, DestroyObject };

struct RemovalCase {
    const char* name;
    Removal how;
    bool removedSideHearsExit;  // its object is still alive and active
};

class ContactRemovalTest : public ContactsTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(ContactRemovalTest, RemovingAColliderEndsItsContactsAtOnce) {
    const RemovalCase& rc = GetParam();
    SceneObject* zone = MakeObject(engine(), "Zone", {0, 0});
    zone->AddComponent<CircleCollider2D>(2.0f)->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    SceneObject* wall = MakeObject(engine(), "Wall", {0.9f, 0});
    wall->AddComponent<BoxCollider2D>(Vec2{0.2f, 2});
    auto* wallLog = wall->AddComponent<ContactLog>();
    Body2D* ball = MakeBall(engine(), "Ball", {0.2f, 0}, 0.5f);
    ball->SetVelocity({1, 0});  // reaches the wall and leans on it
    auto* ballLog = ball->Object().AddComponent<ContactLog>();
    std::vector<std::string> ballHeard;
    bool ballHeardWhileDead = false;
    ballLog->sink = &ballHeard;
    ballLog->sinkCalledWhileDestroyed = &ballHeardWhileDead;

    StepFrames(10, kStep);
    ASSERT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
    ASSERT_EQ(wallLog->Count("CollisionEnter:Ball"), 1) << wallLog->Summary();
    ballHeard.clear();

    switch (rc.how) {
        case Removal::DisableCollider: ball->Object().GetComponent<CircleCollider2D>()->SetEnabled(false); break;
        case Removal::StopSimulating: ball->SetSimulated(false); break;
        case Removal::DeactivateObject: ball->Object().SetActive(false); break;
        case Removal::DestroyObject: Destroy(&ball->Object()); break;
    }
    if (rc.how != Removal::DestroyObject) {
        // Exits arrive at once, not at the next step.
        EXPECT_EQ(zoneLog->entries.back(), "TriggerExit:Ball");
        EXPECT_EQ(wallLog->entries.back(), "CollisionExit:Ball");
    }
    StepFrames(5, kStep);

    EXPECT_EQ(zoneLog->entries.back(), "TriggerExit:Ball");
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
    EXPECT_EQ(wallLog->entries.back(), "CollisionExit:Ball");
    EXPECT_EQ(wallLog->Count("CollisionExit:Ball"), 1);
    EXPECT_FALSE(ballHeardWhileDead);
    if (rc.removedSideHearsExit) {
        EXPECT_EQ(ballHeard, (std::vector<std::string>{"TriggerExit:Zone", "CollisionExit:Wall"}))
            << ballLog->Summary();
    } else {
        EXPECT_TRUE(ballHeard.empty()) << ballHeard.front();
    }
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 0), zone->GetComponent<Collider2D>());

    if (rc.how == Removal::DisableCollider) {
        // Back in the world: contacts begin again at the next step.
        ball->Object().GetComponent<CircleCollider2D>()->SetEnabled(true);
        StepFrames(1, kStep);
        EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Removals, ContactRemovalTest,
                         testing::Values(RemovalCase{"DisableCollider", Removal::DisableCollider, true},
                                         RemovalCase{"StopSimulating", Removal::StopSimulating, true},
                                         RemovalCase{"DeactivateObject", Removal::DeactivateObject, false},
                                         RemovalCase{"DestroyObject", Removal::DestroyObject, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
