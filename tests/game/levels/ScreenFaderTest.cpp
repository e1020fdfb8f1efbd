// The curtain between scenes and the spore veil.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "game/levels/ScreenFader.h"
#include "game/levels/ScreenOverlay.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ScreenFader;

class ScreenFaderTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        for (const char* name : {"A", "B", "C"}) engine().Scenes().Register(name, nullptr);
        engine().Scenes().LoadSceneImmediately("A");
        fader = ScreenFader::EnsureExists();
        // Connected after scene A is loaded, so the lists hold just the loads that a test causes.
        // The times are unscaled, which keeps them usable while the time scale is zero.
        connection = engine().Scenes().sceneLoaded.Connect([this](const std::string& name, int) {
            loads.push_back(name);
            loadedAt.push_back(engine::Time::unscaledTimeAsDouble());
        });
    }
    ScreenFader* fader = nullptr;
    std::vector<std::string> loads;
    std::vector<double> loadedAt;
    engine::Connection connection;
};

TEST_F(ScreenFaderTest, DefaultsFadeOutHoldLoadAndFadeInWithInputBlockedThroughout) {
    EXPECT_FLOAT_EQ(fader->defaultFadeOut, 0.35f);
    EXPECT_FLOAT_EQ(fader->defaultFadeIn, 0.35f);
    EXPECT_FLOAT_EQ(fader->holdBlackTime, 0.05f);
    EXPECT_EQ(fader->Alpha(), 0);
    EXPECT_FALSE(fader->BlocksInput());

    const double start = engine::Time::unscaledTimeAsDouble();
    engine::Time::SetTimeScale(0);  // real time: a paused game still fades
    // Negative lengths select the default fade times, as the timings checked below show.
    fader->LoadSceneWithFade("B", -1, -1);
    EXPECT_TRUE(fader->BlocksInput());
    // At 0.17 of 0.35 seconds the curtain is about half closed, hence the wide band around 0.5.
    StepFrames(10);  // 0.17 s
    EXPECT_GT(fader->Alpha(), 0.3f);
    EXPECT_LT(fader->Alpha(), 0.7f);
    ASSERT_TRUE(StepUntil([&] { return !loads.empty(); }, 60));
    EXPECT_EQ(loads, std::vector<std::string>{"B"});
    EXPECT_NEAR(loadedAt[0] - start, 0.35 + 0.05, 0.05) << "black, held, then loaded";
    EXPECT_EQ(fader->Alpha(), 1);
    EXPECT_TRUE(fader->BlocksInput());
    ASSERT_TRUE(StepUntil([&] { return !fader->Busy(); }, 60));
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - loadedAt[0], 0.35, 0.05);
    EXPECT_EQ(fader->Alpha(), 0);
    EXPECT_FALSE(fader->BlocksInput());
    EXPECT_EQ(ScreenFader::Instance(), fader) << "the fader survives the load";
}

TEST_F(ScreenFaderTest, TheLastRequestWins) {
    fader->LoadSceneWithFade("B", -1, -1);
    // Eight frames are about 0.13 seconds, well before the 0.4 at which B would load, so the
    // second request has to cancel a load that is still waiting.
    StepFrames(8);
    fader->LoadSceneWithFade("C", -1, -1);
    StepFrames(120);
    EXPECT_EQ(loads, std::vector<std::string>{"C"});
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "C");

    fader->FadeOut(1);
    StepFrames(5);
    fader->FadeIn(0.2f);
    StepFrames(30);
    EXPECT_EQ(fader->Alpha(), 0) << "the fade-in replaced the fade-out";
}

TEST_F(ScreenFaderTest, ZeroLengthAndNeedlessFadesFinishAtOnce) {
    fader->FadeIn(1);  // already clear
    EXPECT_EQ(fader->Alpha(), 0);
    EXPECT_FALSE(fader->BlocksInput());
    EXPECT_FALSE(fader->Busy());

    // With no length the curtain closes within the call itself. Input stays blocked although no
    // fade is running, because blocking also follows from the screen being black.
    fader->FadeOut(0);
    EXPECT_EQ(fader->Alpha(), 1);
    EXPECT_TRUE(fader->BlocksInput()) << "black keeps the input out";
    StepFrames(3);
    EXPECT_EQ(fader->Alpha(), 1);
    EXPECT_TRUE(fader->BlocksInput());
}

TEST_F(ScreenFaderTest, AFaderWithoutOneLoadsAtOnceAndASecondFaderRemovesItself) {
    // Held by a Ref, which turns false once the component is destroyed; a raw pointer could not
    // show that the second fader has gone.
    engine::Ref<ScreenFader> second = Create("AnotherFader")->AddComponent<ScreenFader>();
    StepFrames(1);
    EXPECT_EQ(ScreenFader::Instance(), fader);
    EXPECT_FALSE(second);
    engine().Destroy(&fader->Object());
    StepFrames(1);
    // Static, so it works with no fader alive; the frame stepped before it lets the destruction
    // take effect first.
    ScreenFader::LoadSceneSmart("C");
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "C");
}

TEST_F(ScreenFaderTest, ASecondSporeHitStartsTheVeilOverFromClear) {
    namespace ui = engine::ui;
    ui::Canvas* canvas = ui::MakeCanvas("Hud");
    ui::Image* image = ui::MakeImage(canvas->Object(), "Veil", {0.5f, 0.9f, 0.3f, 0});
    auto* overlay = canvas->Object().AddComponent<game::ScreenOverlay>();
    overlay->overlayImage = image;
    StepFrames(1);
    EXPECT_FALSE(overlay->IsShowing());

    overlay->ActivateOverlay(2);
    StepSeconds(1.5f);  // faded in, holding
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_FLOAT_EQ(image->color.a, game::ScreenOverlay::kVeilAlpha);
    overlay->ActivateOverlay(2);
    EXPECT_LT(image->color.a, 0.01f) << "from clear again";
    // Shows that the second hit restarted the timing. A veil is gone within 4.7 seconds of its
    // start, and the first one began 1.5 seconds earlier, so it would have ended by 3.2 seconds
    // from here. Still showing at 3.5 means that the count began again.
    StepSeconds(3.5f);
    EXPECT_TRUE(overlay->IsShowing());
    StepSeconds(1.2f);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_EQ(image->color.r, 0.5f) << "only the alpha moves";
}

}  // namespace
