// Bodies: impulses and forces, MovePosition, the two-way sync with Transforms, attachment of
// colliders, interpolation and determinism.
#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class BodiesTest : public testing_support::TestWorld {};

TEST_F(BodiesTest, ImpulsesAndForcesScaleWithMass) {
    Body2D* light = MakeBall(engine(), "Light", {0, 0});
    Body2D* heavy = MakeBall(engine(), "Heavy", {0, 10});
    heavy->SetMass(4);
    light->AddImpulse({2, 0});
    heavy->AddImpulse({2, 0});
    EXPECT_NEAR(light->Velocity().x, 2, 1e-5);  // at once, J / m
    EXPECT_NEAR(heavy->Velocity().x, 0.5f, 1e-5);

    StepFrames(50, kStep);  // one second, no drag
    EXPECT_NEAR(light->GetTransform().Position().x, 2, 1e-3);
    EXPECT_NEAR(heavy->GetTransform().Position().x, 0.5f, 1e-3);

    heavy->AddForce({40, 0});  // over one step: dv = F / m * dt
    StepFrames(1, kStep);
    EXPECT_NEAR(heavy->Velocity().x, 0.5f + 40.0f / 4 * kStep, 1e-4);

    light->SetLinearDrag(5);
    StepFrames(50, kStep);
    EXPECT_LT(light->Velocity().x, 0.05f);
}

TEST_F(BodiesTest, MovePositionArrivesInOneStepAndPushesOnTheWay) {
    SceneObject* door = MakeObject(engine(), "Door", {0, 0});
    auto* body = door->AddComponent<Body2D>(BodyType2D::Kinematic);
    door->AddComponent<BoxCollider2D>(Vec2{0.5f, 2});
    Body2D* crate = MakeBall(engine(), "Crate", {1.2f, 0}, 0.4f);

    body->MovePosition({0.5f, 0});
    EXPECT_EQ(body->Position().x, 0);  // waits for the step
    StepFrames(1, kStep);
    EXPECT_NEAR(body->Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(door->GetTransform().Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-6);  // velocity restored after the move
    for (int i = 1; i <= 20; ++i) {
        body->MovePosition({0.5f + 0.05f * static_cast<float>(i), 0});
        StepFrames(1, kStep);
    }
    EXPECT_NEAR(body->Position().x, 1.5f, 1e-3);
    EXPECT_GT(crate->Position().x, 1.5f + 0.25f + 0.35f);  // shoved ahead of the door

    // MoveRotation turns it the same way.
    body->MoveRotation(30);
    StepFrames(1, kStep);
    EXPECT_NEAR(door->GetTransform().Rotation(), 30, 1e-3);
}

TEST_F(BodiesTest, TransformsAndBodiesFollowEachOther) {
    Body2D* ball = MakeBall(engine(), "Ball", {0, 0});
    ball->SetFreezeRotation(false);
    ball->SetAngularDrag(0);
    ball->SetVelocity({1, 0});
    ball->SetAngularVelocity(90);
    StepFrames(10, kStep);
    // Body -> Transform, silently: the z of the Transform is kept.
    EXPECT_NEAR(ball->GetTransform().Position().x, 0.2f, 1e-4);
    EXPECT_NEAR(ball->GetTransform().Rotation(), 18, 1e-3);

    // Transform -> body at the next step.
    ball->GetTransform().SetPosition({5, 5, 2});
    StepFrames(1, kStep);
    EXPECT_NEAR(ball->Position().x, 5.02f, 1e-4);
    EXPECT_NEAR(ball->Position().y, 5, 1e-4);
    EXPECT_EQ(ball->GetTransform().Position().z, 2);

    // A body-less collider follows its Transform, so contacts happen where it was moved to.
    SceneObject* spikes = MakeObject(engine(), "Spikes", {-20, 0});
    spikes->AddComponent<BoxCollider2D>(Vec2{1, 1})->SetIsTrigger(true);
    auto* log = spikes->AddComponent<ContactLog>();
    spikes->GetTransform().SetPosition({ball->Position().x, ball->Position().y, 0});
    StepFrames(1, kStep);
    EXPECT_EQ(log->Count("TriggerEnter:Ball"), 1);

    // Moving a parent carries a child body with it.
    SceneObject* parent = MakeObject(engine(), "Parent", {0, -10});
    Body2D* child = MakeBall(engine(), "Child", {1, -10});
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->GetTransform().SetPosition({0, -20, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({1, -20}), child->Object().GetComponent<Collider2D>());
}

TEST_F(BodiesTest, FreezeRotationKeepsTheAngle) {
    Body2D* ball = MakeBall(engine(), "Ball", {0, 0});
    ball->SetAngularVelocity(90);
    ball->AddTorque(5, ForceMode2D::Impulse);
    // An off-centre hit would spin a free body.
    Body2D* hitter = MakeBall(engine(), "Hitter", {-2, 0.4f}, 0.2f);
    hitter->SetVelocity({5, 0});
    StepFrames(30, kStep);
    EXPECT_EQ(ball->Rotation(), 0);
    EXPECT_EQ(ball->GetTransform().Rotation(), 0);
}

TEST_F(BodiesTest, CollidersAttachToTheNearestBodyWhicheverCameFirst) {
    SceneObject* o = MakeObject(engine(), "Late", {0, 0});
    auto* first = o->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_EQ(first->AttachedRigidbody(), nullptr);  // the static holder for now
    auto* body = o->AddComponent<Body2D>();
    EXPECT_EQ(first->AttachedRigidbody(), body);
    SceneObject* arm = engine().CreateObject("Arm");
    arm->GetTransform().SetParent(&o->GetTransform(), false);
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    auto* armBox = arm->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    EXPECT_EQ(armBox->AttachedRigidbody(), body);

    // The body carries the child piece; moving the child by code reshapes it on the body.
    body->SetVelocity({0, 1});
    StepFrames(50, kStep);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), armBox);
    arm->GetTransform().SetLocalPosition({-1, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 1}), armBox);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);

    // Built inside a construction scope the order does not matter either.
    SceneObject* built;
    {
        Engine::ConstructionScope scope(engine());
        built = MakeObject(engine(), "Built", {10, 10});
        built->AddComponent<CircleCollider2D>(0.5f);
        built->AddComponent<Body2D>();
    }
    EXPECT_EQ(built->GetComponent<Collider2D>()->AttachedRigidbody(), built->GetComponent<Body2D>());

    // Without its body the collider falls back to the static holder and stays in the world.
    Destroy(body);
    EXPECT_EQ(first->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(first->InWorld());
    StepFrames(1, kStep);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), first);
}

TEST_F(BodiesTest, InterpolationBlendsTheLastTwoSteps) {
    Body2D* ball = MakeBall(engine(), "Ball", {0, 0});
    ball->SetInterpolation(Interpolation2D::Interpolate);
    ball->SetVelocity({1, 0});
    StepFrames(1, kStep);        // x = 0.02
    StepFrames(1, kStep * 1.5f);  // one more step (x = 0.04) and half a step left over
    EXPECT_NEAR(ball->Position().x, 0.04f, 1e-5);
    EXPECT_NEAR(ball->InterpolatedPosition().x, 0.03f, 1e-4);
    ball->SetInterpolation(Interpolation2D::None);
    EXPECT_NEAR(ball->InterpolatedPosition().x, 0.04f, 1e-5);
}

// Chasers like the arena's: a fixed step sets the velocity toward a moving point.
class Chaser : public Component {
public:
    void Awake() override { body = GetComponent<Body2D>(); }
    void FixedUpdate() override {
        const float t = Time::time();
        const Vec2 target{std::cos(t) * 3, std::sin(t * 0.7f) * 2};
        body->SetVelocity((target - body->Position()).Normalized() * 3);
    }
    Body2D* body = nullptr;
};

TEST_F(BodiesTest, TheSameInputsGiveTheSameRun) {
    auto run = [&] {
        for (int i = 0; i < 60; ++i) {
            Body2D* b = MakeBall(engine(), "Chaser", {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 3}, 0.35f);
            b->Object().AddComponent<Chaser>();
        }
        StepFrames(200, 1.0f / 60.0f);
        double hash = 0;
        int k = 1;
        for (Chaser* c : engine().FindObjectsOfType<Chaser>()) {
            const Vec2 p = c->body->Position();
            hash += (p.x * 31 + p.y * 17) * k++;
        }
        return hash;
    };
    const double first = run();
    Restart();
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace physics_test
