/*
 * Drives the joystick and the dash button through injected pointer events and reads the result on
 * the hero's movement. An event takes effect only when frames are stepped, so each injection is
 * followed by a step before the checks. The joystick stays hidden until a press, and a press on
 * the dash button must not bring it up.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/player/KestroJoystick.h"
#include "tests/game/player/HeroFixture.h"

namespace {

// The hero's controls on the HUD, driven by synthetic mouse presses.
class KestroJoystickTest : public hero_test::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        game::MakeHeroControls(*move);
        StepFrames(1);
        stick = move->joystick.Get();
        events = engine::ui::EventSystem::Current();
    }
    game::KestroJoystick* stick = nullptr;
    engine::ui::EventSystem* events = nullptr;
};

TEST_F(KestroJoystickTest, AppearsUnderThePressFollowsTheDragAndHidesOnRelease) {
    ASSERT_NE(stick, nullptr);
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(stick->background->Enabled());

    const engine::Vec2 press{500, 700};
    events->InjectPointerDown(press);
    StepFrames(1);
    EXPECT_TRUE(stick->background->Enabled());
    EXPECT_TRUE(hero_test::Near(stick->Joystick().BasePosition(), press));
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);

    // Screen y grows downwards, so a negative offset means up. A drag of one full radius gives the
    // full deflection of 1.
    events->InjectPointerMove(press + engine::Vec2{0, -stick->Joystick().radius});  // straight up
    StepFrames(3);
    EXPECT_NEAR(stick->Vertical(), 1, 1e-3f);
    EXPECT_TRUE(hero_test::Near(move->moveDirection, {0, 1}));

    events->InjectPointerUp(press + engine::Vec2{0, -stick->Joystick().radius});
    StepFrames(3);
    EXPECT_FALSE(stick->background->Enabled());
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    EXPECT_EQ(move->moveDirection, engine::Vec2{});
}

TEST_F(KestroJoystickTest, TheDashButtonTakesItsPressesAndShowsTheCooldown) {
    GiveDash(12, 1);
    auto* button = move->dashButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Interactable());
    const engine::ui::Rect r = button->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // The click goes to the middle of the button's rectangle on the screen.
    events->InjectClick({r.x + r.w / 2, r.y + r.h / 2});
    StepFrames(1);
    EXPECT_TRUE(move->isDashing);
    EXPECT_FALSE(stick->background->Enabled()) << "a press on the button is not a joystick press";
    // A quarter of a second is inside the 1 s cooldown, so the image is partly filled; the next
    // full second passes its end.
    StepSeconds(0.25f);
    EXPECT_LT(move->dashCooldownImage->FillAmount(), 1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(move->dashCooldownImage->FillAmount(), 1);
}

}  // namespace
