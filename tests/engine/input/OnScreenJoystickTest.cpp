// The on-screen joystick's outputs from pointer presses, drags and releases.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine::input;
using engine::Vec2;

OnScreenJoystick MakeStick() {
    OnScreenJoystick j;
    j.activationArea = {0, 360, 640, 360};  // lower left quarter of a 1280 x 720 window
    j.radius = 100;
    j.deadZone = 0;
    return j;
}

TEST(OnScreenJoystickTest, DragGivesOutputsClampedToTheHandleRange) {
    struct Case {
        Vec2 drag;  // pixels from the press, y down
        float horizontal, vertical;
        Vec2 handleOffset;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{50, 0}, 0.5f, 0, {50, 0}},
        {{0, -100}, 0, 1, {0, -100}},      // dragging up the screen is up
        {{0, 30}, 0, -0.3f, {0, 30}},
        {{300, 0}, 1, 0, {100, 0}},        // beyond the radius: on the rim
        {{-400, -400}, -d, d, {-100 * d, -100 * d}},
        {{0, 0}, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag.x * 1000 + c.drag.y);
        OnScreenJoystick j = MakeStick();
        EXPECT_FALSE(j.Visible());
        const Vec2 press{200, 500};
        ASSERT_TRUE(j.OnPointerDown(press, 1));
        EXPECT_TRUE(j.Visible());
        EXPECT_EQ(j.BasePosition(), press);  // the base appears under the finger
        j.OnDrag(press + c.drag, 1);
        EXPECT_NEAR(j.Horizontal(), c.horizontal, 1e-5f);
        EXPECT_NEAR(j.Vertical(), c.vertical, 1e-5f);
        EXPECT_NEAR(j.HandlePosition().x, press.x + c.handleOffset.x, 1e-3f);
        EXPECT_NEAR(j.HandlePosition().y, press.y + c.handleOffset.y, 1e-3f);
        j.OnPointerUp(press + c.drag, 1);
        EXPECT_EQ(j.Direction(), Vec2{});
        EXPECT_EQ(j.HandlePosition(), j.BasePosition());
        EXPECT_FALSE(j.Visible());
    }
}

TEST(OnScreenJoystickTest, OnlyItsOwnPointerInsideTheAreaDrivesIt) {
    OnScreenJoystick j = MakeStick();
    EXPECT_FALSE(j.OnPointerDown({900, 500}, 1));  // right half: not the joystick's
    EXPECT_FALSE(j.IsHeld());
    ASSERT_TRUE(j.OnPointerDown({100, 600}, 2));
    EXPECT_FALSE(j.OnPointerDown({150, 650}, 3));  // a second finger does not take over
    j.OnDrag({100, 500}, 3);
    EXPECT_EQ(j.Direction(), Vec2{});
    j.OnDrag({150, 600}, 2);
    EXPECT_FLOAT_EQ(j.Horizontal(), 0.5f);
    j.OnPointerUp({0, 0}, 3);
    EXPECT_TRUE(j.IsHeld());
    j.Release();  // focus lost
    EXPECT_FALSE(j.IsHeld());
    EXPECT_EQ(j.Direction(), Vec2{});
    j.OnDrag({200, 600}, 2);  // the old finger no longer counts
    EXPECT_EQ(j.Direction(), Vec2{});
}

TEST(OnScreenJoystickTest, DeadZoneAndFixedBase) {
    OnScreenJoystick j = MakeStick();
    j.deadZone = 0.2f;
    j.handleRange = 0.5f;  // 50 pixels of travel
    ASSERT_TRUE(j.OnPointerDown({100, 500}));
    j.OnDrag({108, 500});
    EXPECT_EQ(j.Direction(), Vec2{});  // inside the dead zone
    j.OnDrag({130, 500});              // 0.6 of the travel, rescaled past the dead zone
    EXPECT_NEAR(j.Horizontal(), 0.5f, 1e-5f);
    j.OnDrag({100, 600});
    EXPECT_NEAR(j.Vertical(), -1, 1e-5f);
    EXPECT_NEAR(j.HandlePosition().y, 550, 1e-3f);
    j.OnPointerUp({100, 600});

    OnScreenJoystick fixed = MakeStick();
    fixed.dynamic = false;
    fixed.basePosition = {1100, 600};
    EXPECT_TRUE(fixed.Visible());
    EXPECT_FALSE(fixed.OnPointerDown({900, 600}));  // off the base
    ASSERT_TRUE(fixed.OnPointerDown({1150, 600}));
    EXPECT_EQ(fixed.BasePosition(), Vec2(1100, 600));
    EXPECT_FLOAT_EQ(fixed.Horizontal(), 0.5f);
    fixed.OnPointerUp({1150, 600});
    EXPECT_TRUE(fixed.Visible());
}

// The pointer events the host would forward, from the input system.
class PointerEventsTest : public testing_support::TestWorld {};

TEST_F(PointerEventsTest, PointerEventsReachTheJoystickThroughTheInputSystem) {
    auto& input = engine().GetOrCreateSystem<InputSystem>();
    OnScreenJoystick j = MakeStick();
    engine::Connection c = input.onPointer.Connect([&](const PointerEvent& e) {
        if (e.phase == PointerPhase::Down) j.OnPointerDown(e.position, e.pointerId);
        else if (e.phase == PointerPhase::Move) j.OnDrag(e.position, e.pointerId);
        else j.OnPointerUp(e.position, e.pointerId);
    });
    input.InjectPointer(PointerPhase::Down, {300, 500}, 1);
    input.InjectPointer(PointerPhase::Move, {300, 420}, 1);
    StepFrames(1);
    EXPECT_NEAR(j.Vertical(), 0.8f, 1e-5f);
    EXPECT_EQ(input.PointerPosition(), Vec2(300, 420));
    input.InjectPointer(PointerPhase::Up, {300, 420}, 1);
    StepFrames(1);
    EXPECT_EQ(j.Direction(), Vec2{});
}

}  // namespace
