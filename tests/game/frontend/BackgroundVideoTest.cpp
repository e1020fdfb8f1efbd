// The menus' background video: the main menu plays the shipped clip behind its buttons, and a
// missing clip or player is reported while the menu goes on working.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Localization.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/UI.h"
#include "game/frontend/BackgroundVideo.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/VideoStarter.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::VideoPlayer;

// The assets folder and the localization live outside the test world, so the fixture remembers the
// folder and puts both back after each test.
class BackgroundVideoTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Localization::Reset();
        realAssets_ = engine::files::AssetsDir();
    }
    void TearDown() override {
        engine::files::SetAssetsDir(realAssets_);
        engine::Localization::Reset();
        TestWorld::TearDown();
    }

    // Null means that the scene has no such object or that it lacks a player, so callers assert on
    // the result first. The two frames let the loaded scene's components start.
    VideoPlayer* OpenMenu() {
        InstallGame();
        engine().Scenes().LoadSceneImmediately("MainMenu");
        StepFrames(2);
        engine::SceneObject* o = engine().Find("BackgroundVideo");
        return o ? o->GetComponent<VideoPlayer>() : nullptr;
    }

    // Real time for the worker between frames: the game never waits for it, a test may.
    bool StepUntil(VideoPlayer* p, auto done) {
        // The deadline is in wall-clock time because decoding runs on its own thread; a clip that
        // never becomes ready ends the wait after 10 s.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Each pass moves the game by 1/60 s while sleeping about 2 ms, so game time may run
            // ahead of real time.
            engine().Step(1.0f / 60.0f);
            // A player that has stopped will not get any further, so the wait ends early; done()
            // is asked once more below to give the real outcome.
            if (!p->IsPlaying()) break;
        }
        return done();
    }

    std::filesystem::path realAssets_;
};

int SiblingIndex(const engine::SceneObject& o) { return o.GetTransform().SiblingIndex(); }

TEST_F(BackgroundVideoTest, TheMainMenuPlaysTheShippedClipBehindItsButtons) {
    VideoPlayer* video = OpenMenu();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->url, "file://" + engine::files::StreamingAssetsDir().string() + "/MainScene001.mp4");
    EXPECT_TRUE(video->isLooping);
    ASSERT_TRUE(StepUntil(video, [&] { return video->IsPrepared(); })) << "the clip in assets/streaming decodes";
    const engine::VideoFrameView first = video->CurrentFrame();
    EXPECT_GE(first.width, 640);
    // 16:9 checked in whole numbers: 1280 x 720, for example, gives 11520 on both sides.
    EXPECT_EQ(first.width * 9, first.height * 16) << "a wide clip, as the screens it fills";
    // The frame view holds only a pointer, so the pixels are copied, four bytes each, before later
    // frames can replace them.
    const std::vector<std::uint8_t> firstPixels(first.rgba, first.rgba + first.width * first.height * 4);
    ASSERT_TRUE(StepUntil(video, [&] { return video->Time() >= 1.0; }));
    const engine::VideoFrameView later = video->CurrentFrame();
    EXPECT_NE(std::memcmp(firstPixels.data(), later.rgba, firstPixels.size()), 0) << "the meadow moves";
    EXPECT_FALSE(log().ContainsSubstring("[Video]"));

    // Over the still page it stands in for, under the veil and the buttons' panel.
    engine::SceneObject& self = video->Object();
    const int at = SiblingIndex(self);
    // Among siblings the later one is drawn on top, so the video must come directly after Backdrop
    // and before Veil and Panel.
    EXPECT_EQ(at, SiblingIndex(*engine().Find("Backdrop")) + 1);
    EXPECT_LT(at, SiblingIndex(*engine().Find("Veil")));
    EXPECT_LT(at, SiblingIndex(*engine().Find("Panel")));
    auto* image = self.GetComponent<engine::ui::VideoImage>();
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->raycastTarget) << "clicks go to the buttons, not the video";
}

TEST_F(BackgroundVideoTest, AMissingClipIsLoggedByNameAndTheMenuStillWorks) {
    // The assets as shipped, less the streaming folder.
    const std::filesystem::path assets = dataDir() / "assets";
    std::filesystem::create_directories(assets);
    // Links to the top-level entries avoid copying the assets; leaving one out is what makes the
    // clip missing.
    for (const auto& entry : std::filesystem::directory_iterator(realAssets_))
        if (entry.path().filename() != "streaming") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
    // Has to come before the menu opens, since the clip's address is built from the assets folder.
    engine::files::SetAssetsDir(assets);

    VideoPlayer* video = OpenMenu();
    ASSERT_TRUE(video);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[Video] Cannot play " + (assets / "streaming" / "MainScene001.mp4").string() +
                                                              ": it is missing; nothing is shown"));
    EXPECT_FALSE(video->IsPlaying());
    auto* menu = engine().FindObjectOfType<game::MainMenu>();
    ASSERT_TRUE(menu);
    menu->OpenOptions();
    StepSeconds(1);
    EXPECT_TRUE(menu->OptionsOpen());
    EXPECT_TRUE(engine().Find("Backdrop")->ActiveInHierarchy()) << "the still page shows instead";
}

TEST_F(BackgroundVideoTest, WithoutAPlayerItSaysSoAndAStarterPlaysThePlayerBesideIt) {
    Create("Lonely")->AddComponent<game::BackgroundVideo>();
    StepFrames(1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[BackgroundVideo] The video player is missing; the menu shows no video."));

    VideoPlayer::SetDecodingEnabled(false);  // the starter's part is only the Play
    engine::SceneObject* o = Create("Clip");
    VideoPlayer* player = o->AddComponent<VideoPlayer>();
    player->url = game::BackgroundVideo::ClipUrl();
    o->AddComponent<game::VideoStarter>();
    // Adding the starter must not start playback by itself; that happens in the next frame.
    EXPECT_FALSE(player->IsPlaying());
    StepFrames(1);
    EXPECT_TRUE(player->IsPlaying());
}

}  // namespace
