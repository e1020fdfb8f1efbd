/*
 * Drives the comic intro through button calls, injected keys and swipe positions, and checks the
 * page reached, the labels and the move to the map scene. The fixture builds a bare canvas with
 * the controller and hands it its pages, image and buttons before any frame runs, because the
 * controller looks at them once stepping begins. Two scenes are registered by name so that the
 * change of scene has somewhere to go.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UI.h"
#include "game/frontend/ComicIntroController.h"
#include "tests/support/TestWorld.h"

namespace {

namespace ui = engine::ui;
using game::ComicIntroController;

class ComicIntro : public testing_support::TestWorld {
protected:
    // A comic of `pages` plain pages with both buttons, in a scene before "StoryMap".
    ComicIntroController* Make(int pages) {
        engine().Scenes().Register("Comic", nullptr);
        engine().Scenes().Register("StoryMap", nullptr);
        engine().Scenes().LoadSceneImmediately("Comic");
        engine::Engine::ConstructionScope scope(engine());
        ui::MakeEventSystem();
        ui::Canvas* canvas = ui::MakeCanvas("Comic");
        ComicIntroController* c = canvas->Object().AddComponent<ComicIntroController>();
        const std::uint8_t white[4] = {255, 255, 255, 255};
        // One white pixel is enough for a page, and with pages = 0 the list stays empty for the
        // missing-pages test.
        for (int i = 0; i < pages; ++i) c->pages.push_back(ui::UiSprite::FromRgbaBytes(1, 1, white));
        c->pageImage = ui::MakeImage(canvas->Object(), "Page", {1, 1, 1, 1});
        c->backButton = ui::MakeButton(canvas->Object(), "Back");
        c->nextButton = ui::MakeButton(canvas->Object(), "Next");
        c->nextText = c->nextButton->Object().GetComponentInChildren<ui::Text>();
        return c;
    }
    void Press(const char* key) {
        auto* input = engine::input::InputSystem::Current();
        input->InjectKey(key, true);
        StepFrames(1);
        // Released for a frame as well, so that the next call counts as a new press; one call
        // takes two frames.
        input->InjectKey(key, false);
        StepFrames(1);
    }
    float PulseScale(ComicIntroController& c) { return c.nextButton->GetTransform().LocalScale().x; }
};

// Works on positions alone and needs no scene. A travel of 60 is too short and 70 is enough; left
// gives 1, right gives -1, and {-70, 90} gives 0 because it is more vertical than horizontal.
TEST(ComicSwipe, OnlyAWideMostlyHorizontalTravelTurnsThePage) {
    struct Case {
        engine::Vec2 travel;
        int step;
    };
    for (const Case c : {Case{{-50, 0}, 0}, Case{{-70, 20}, 1}, Case{{-70, -20}, 1}, Case{{-70, 90}, 0},
                         Case{{70, 10}, -1}, Case{{60, 0}, 0}})
        EXPECT_EQ(ComicIntroController::SwipeStep({500, 500}, engine::Vec2{500, 500} + c.travel), c.step)
            << c.travel.x << ", " << c.travel.y;
}

TEST_F(ComicIntro, AOnePageComicShowsStartPulsesHidesBackAndItsFirstNextOpensTheMap) {
    ComicIntroController* c = Make(1);
    StepFrames(2);
    EXPECT_EQ(c->nextText->GetText(), "Start");
    EXPECT_TRUE(c->IsPulsing());
    EXPECT_FALSE(c->backButton->Object().ActiveSelf());
    c->OnNextPressed();
    EXPECT_TRUE(c->Completed());
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "StoryMap"; }, 200));
}

TEST_F(ComicIntro, BackAndEscapeOnTheFirstPageDoNothingAndKeysTurnThePages) {
    ComicIntroController* c = Make(3);
    StepFrames(2);
    c->OnBackPressed();
    Press("escape");
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(c->nextText->GetText(), "Next");
    Press("space");
    EXPECT_EQ(c->index, 1);
    Press("enter");  // still fading: ignored
    EXPECT_EQ(c->index, 1);
    // Long enough for the fade to end, after which keys work again.
    StepSeconds(0.6f);
    EXPECT_TRUE(c->backButton->Object().ActiveSelf());
    Press("escape");
    EXPECT_EQ(c->index, 0);
}

TEST_F(ComicIntro, WithoutPagesTheIntroWarnsAndOpensTheMapAtOnce) {
    Make(0);
    StepFrames(1);
    EXPECT_TRUE(log().ContainsSubstring("[ComicIntro] No pages or pageImage set"));
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "StoryMap"; }, 200));
}

TEST_F(ComicIntro, ThePulseRunsOnRealTimeWhileTheGameIsPaused) {
    ComicIntroController* c = Make(1);
    StepFrames(2);
    engine::Time::SetTimeScale(0);
    // Scale 1 is the resting size; 40 frames are enough for the pulse to come within 0.01 of
    // pulseScale.
    float peak = 1;
    for (int i = 0; i < 40; ++i) {
        StepFrames(1);
        peak = std::max(peak, PulseScale(*c));
    }
    EXPECT_NEAR(peak, c->pulseScale, 0.01f);
}

}  // namespace
