/*
 * Checks how the camera trails its target, stops at a boundary and shakes. Each test places the
 * target or starts a shake, steps the world by frames or seconds, then compares the camera's
 * position or the shake's fields with values worked out by hand. Camera and target both start at
 * the origin, so a shake that has settled must bring the camera back there. Following depends on
 * the time scale, while a shake runs out even when it is 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/CameraFollow.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;

// A camera (5.5 units above and below, 16:9) following a bare target object.
class CameraFollowTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        target = Create("Target");
        auto* camObject = Create("Main Camera");
        camObject->SetTag("MainCamera");
        cam = camObject->AddComponent<engine::render::Camera>();
        follow = camObject->AddComponent<game::CameraFollow>();
        follow->target = target;
    }
    void Boundary(Vec2 centre, Vec2 size) {
        auto* b = Create("Boundary");
        b->GetTransform().SetPosition(engine::Vec3(centre));
        follow->SetBoundary(b->AddComponent<engine::BoxCollider2D>(size));
    }
    Vec2 CameraAt() const { return follow->GetTransform().Position().xy(); }

    engine::SceneObject* target = nullptr;
    engine::render::Camera* cam = nullptr;
    game::CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, FollowsWithExponentialSmoothingOnGameTime) {
    target->GetTransform().SetPosition({10, 0, 0});
    const float dt = 1.0f / 60;
    StepFrames(1, dt);
    // One frame covers 1 - exp(-8/60), about 12.5 % of the way, so x is near 1.25 of the 10 units;
    // after two seconds only exp(-16) of the gap is left.
    EXPECT_NEAR(CameraAt().x, 10 * (1 - std::exp(-8 * dt)), 1e-4f);
    StepSeconds(2);
    EXPECT_NEAR(CameraAt().x, 10, 1e-3f);
}

TEST_F(CameraFollowTest, ClampsToTheBoundaryAndCentresOnANarrowAxis) {
    // 10 units wide (the view is about 19.6) and 40 tall (the view is 11).
    Boundary({3, 0}, {10, 40});
    const struct {
        Vec2 target;
        Vec2 camera;
    } cases[] = {
        {{50, 0}, {3, 0}},      // x: always the middle of the narrow area
        {{-50, 5}, {3, 5}},     // y follows inside the area
        {{0, 100}, {3, 14.5f}}, // y stops half a view below the top (20 - 5.5)
        {{0, -100}, {3, -14.5f}},
    };
    for (const auto& c : cases) {
        target->GetTransform().SetPosition(engine::Vec3(c.target));
        // Three seconds shrink the gap left by the previous case to nearly nothing, so the cases
        // can share one camera.
        StepSeconds(3);
        // The collider's box carries the physics skin (a hundredth of a unit).
        EXPECT_NEAR(CameraAt().x, c.camera.x, 0.02f);
        EXPECT_NEAR(CameraAt().y, c.camera.y, 0.02f);
    }
}

TEST_F(CameraFollowTest, AShakeStaysWithinItsAmplitudeAndSettlesAfterItEnds) {
    // A negative frequency selects the default one.
    follow->Shake(0.2f, 1, -1);
    EXPECT_FLOAT_EQ(follow->shakeFrequency, follow->defaultFrequency);
    float largest = 0;
    for (int i = 0; i < 14; ++i) {  // 0.2 s and a little more
        StepFrames(1);
        EXPECT_LE(std::fabs(follow->shakeOffset.x), 1.0f);
        EXPECT_LE(std::fabs(follow->shakeOffset.y), 1.0f);
        largest = std::fmax(largest, follow->shakeOffset.Magnitude());
    }
    EXPECT_GT(largest, 0.01f) << "it does shake";
    EXPECT_FALSE(follow->IsShaking());
    EXPECT_EQ(follow->shakeAmplitude, 0);
    // The amplitude drops to 0 as soon as the shake ends, but the offset needs this extra time to
    // fade out.
    StepSeconds(0.5f);
    EXPECT_LT(follow->shakeOffset.Magnitude(), 0.01f);
    StepSeconds(3);
    EXPECT_LT(CameraAt().Magnitude(), 1e-3f);
}

TEST_F(CameraFollowTest, ANewShakeReplacesTheRunningOneAndBadRequestsAreIgnored) {
    // A zero duration or a zero amplitude starts nothing.
    follow->Shake(0, 1, 10);
    follow->Shake(1, 0, 10);
    EXPECT_FALSE(follow->IsShaking());
    follow->Shake(1, 0.5f, 10);
    StepSeconds(0.2f);
    follow->Shake(0.3f, 2, 30);
    EXPECT_FLOAT_EQ(follow->shakeAmplitude, 2);
    EXPECT_FLOAT_EQ(follow->shakeFrequency, 30);
    EXPECT_FLOAT_EQ(follow->shakeTimeLeft, 0.3f);
    // The new shake's 0.3 s are over by now, whereas the first one would still have 1 - 0.6 = 0.4
    // s to run.
    StepSeconds(0.4f);
    EXPECT_FALSE(follow->IsShaking()) << "the first shake's second is gone with it";
    EXPECT_EQ(follow->shakeAmplitude, 0);
}

TEST_F(CameraFollowTest, WhilePausedTheFollowStopsButTheShakeRunsOutAndSettles) {
    StepFrames(1);
    target->GetTransform().SetPosition({5, 5, 0});
    engine::Time::SetTimeScale(0);
    follow->Shake(0.2f, 1, -1);
    // The shake's countdown must not use scaled time, or it would never end during a pause.
    StepFrames(60);
    EXPECT_FALSE(follow->IsShaking());
    EXPECT_LT(follow->shakeOffset.Magnitude(), 0.01f);
    EXPECT_EQ(CameraAt(), (Vec2{0, 0})) << "no follow at time scale 0";
    engine::Time::SetTimeScale(1);
    StepSeconds(2);
    EXPECT_NEAR(CameraAt().x, 5, 1e-2f);
}

TEST_F(CameraFollowTest, WithoutATargetTheCameraStaysPut) {
    follow->GetTransform().SetPosition({2, 3, -10});
    follow->target.Reset();
    StepSeconds(1);
    // The whole position is compared, so the depth of -10 must survive too.
    EXPECT_EQ(follow->GetTransform().Position(), (engine::Vec3{2, 3, -10}));
}

}  // namespace
