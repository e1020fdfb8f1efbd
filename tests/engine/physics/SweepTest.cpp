// Continuous collision: Box2D sweeps bodies only while a solid body asks for it, and a
// continuous trigger sees what its path crossed between two steps.
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class SweepTest : public testing_support::TestWorld {
protected:
    // A small kinematic trigger disc, moved by its Transform as shots are.
    SceneObject* MakeShot(bool continuous) {
        SceneObject* o = MakeObject(engine(), "Shot", {0, 0});
        auto* body = o->AddComponent<Body2D>(BodyType2D::Kinematic);
        body->SetContinuousCollision(continuous);
        o->AddComponent<CircleCollider2D>(0.1f)->SetIsTrigger(true);
        log = o->AddComponent<ContactLog>();
        return o;
    }
    ContactLog* log = nullptr;
};

TEST_F(SweepTest, AContinuousTriggerMeetsWhatItsPathCrossedNearestFirst) {
    struct Case {
        const char* name;
        bool continuous;
        const char* heard;
    };
    const Case cases[] = {
        {"swept: both balls, the nearer first, each entered and left once",
         true, "TriggerEnter:Near, TriggerExit:Near, TriggerEnter:Far, TriggerExit:Far"},
        {"not swept: the path jumps over both", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeBall(engine(), "Far", {5, 0}, 0.2f);
        MakeBall(engine(), "Near", {2, 0.15f}, 0.2f);
        SceneObject* shot = MakeShot(c.continuous);
        StepFrames(1, kStep);
        // One step carries it from 0 to 7, past both (Far was made first, so only the order
        // along the path puts Near ahead).
        shot->GetTransform().SetPosition({7, 0, 0});
        StepFrames(2, kStep);
        EXPECT_EQ(log->Summary(), c.heard);
    }
}

TEST_F(SweepTest, Box2DSweepsOnlyWhileADynamicBodyAsks) {
    PhysicsWorld& world = PhysicsWorld::Get();
    MakeBall(engine(), "Crowd", {0, 0});
    EXPECT_FALSE(world.SweepsBodies());
    MakeShot(true);  // a trigger sweeps on its own
    EXPECT_FALSE(world.SweepsBodies());
    Body2D* fast = MakeBall(engine(), "Fast", {3, 0});
    fast->SetContinuousCollision(true);
    EXPECT_TRUE(world.SweepsBodies());
    fast->SetBodyType(BodyType2D::Kinematic);
    EXPECT_FALSE(world.SweepsBodies());
    fast->SetBodyType(BodyType2D::Dynamic);
    EXPECT_TRUE(world.SweepsBodies());
    Destroy(&fast->Object());
    StepFrames(1, kStep);
    EXPECT_FALSE(world.SweepsBodies());
}

}  // namespace
}  // namespace physics_test
