/*
 * Checks that a press on the on-screen button starts the hero's dash, and that the same press logs
 * an error when there is no hero.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/player/DashButton.h"
#include "tests/game/player/HeroFixture.h"

namespace {

class DashButtonTest : public hero_test::HeroWorld {};

TEST_F(DashButtonTest, AClickStartsTheHerosDashOnce) {
    GiveDash(12, 1);
    engine::ui::MakeEventSystem();
    auto* canvas = engine::ui::MakeCanvas();
    auto* button = engine::ui::MakeButton(canvas->Object(), "DASH");
    auto* dash = button->Object().AddComponent<game::DashButton>();
    // The movement adds its own click listener too; the second start finds the dash busy.
    move->dashButton = button;
    // The button's component has found the hero's movement once this frame has run, so the press
    // must come after it.
    StepFrames(1);
    ASSERT_EQ(dash->playerMovement.Get(), move);
    button->Press();
    EXPECT_TRUE(move->isDashing);
    StepSeconds(0.3f);
    EXPECT_FALSE(move->isDashing);
}

TEST_F(DashButtonTest, WithoutAHeroTheClickIsLogged) {
    engine::Destroy(hero);
    // The hero has to be gone before the button is created, so that its lookup finds nothing.
    StepFrames(1);
    auto* canvas = engine::ui::MakeCanvas();
    auto* button = engine::ui::MakeButton(canvas->Object(), "DASH");
    button->Object().AddComponent<game::DashButton>();
    StepFrames(1);
    button->Press();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PlayerMovement component not found on the Player object!"));
}

}  // namespace
