// The video player: frames come in order with their times and follow the clock, the clip
// loops, a missing or damaged file is logged and shows nothing, and the main thread goes on
// when the decoder stalls.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/VideoStream.h"
#include "engine/ui/UI.h"
#include "tests/support/TestWorld.h"
#include "tools/ClipEncoder.h"

namespace {

using engine::VideoPlayer;
using engine::detail::VideoDecoder;
using engine::detail::VideoStream;

constexpr int kClipFrames = 10;
constexpr int kClipFps = 10;  // a one-second clip
constexpr int kW = 64, kH = 48;

// Frame i is one flat colour whose red channel tells i apart after lossy coding.
int RedOf(long frame) { return 20 + static_cast<int>(frame) * 24; }
long FrameOfRed(int red) { return std::lround((red - 20) / 24.0); }

std::filesystem::path WriteClip(const std::filesystem::path& path) {
    tools::ClipEncoder encoder;
    tools::ClipEncoder::Settings s;
    s.width = kW;
    s.height = kH;
    s.framesPerSecond = kClipFps;
    s.preferH264 = false;
    std::string error;
    EXPECT_TRUE(encoder.Open(path, s, error)) << error;
    std::vector<std::uint8_t> rgba(kW * kH * 4);
    for (int f = 0; f < kClipFrames; ++f) {
        for (size_t p = 0; p < rgba.size(); p += 4) {
            rgba[p] = static_cast<std::uint8_t>(RedOf(f));
            rgba[p + 1] = 128;
            rgba[p + 2] = 64;
            rgba[p + 3] = 255;
        }
        EXPECT_TRUE(encoder.Add(rgba.data(), error)) << error;
    }
    EXPECT_TRUE(encoder.Finish(error)) << error;
    return path;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class VideoPlayerTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        clip_ = WriteClip(dataDir() / "clip.mp4");
    }
    void TearDown() override {
        VideoStream::SetBeforeDecodeForTests({});
        TestWorld::TearDown();
    }

    VideoPlayer* MakePlayer(const std::filesystem::path& path, bool loop = true) {
        VideoPlayer* p = Create("Video")->AddComponent<VideoPlayer>();
        p->url = "file://" + path.string();
        p->isLooping = loop;
        return p;
    }

    // One frame of `dt`, once the decoder has caught up with where the clock is going (the
    // test's own thread waits; the game's never does), so a run does not depend on how busy
    // the machine is.
    void StepInStep(VideoPlayer* p, float dt = 1.0f / 60.0f) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (p->IsPlaying() && p->BufferedUntil() < p->Clock() + dt + 0.15 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine().Step(dt);
    }

    // Frames until the player shows a frame or gives up, waiting for the worker in between.
    bool StepUntilPrepared(VideoPlayer* p) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < giveUp) {
            engine().Step(1.0f / 60.0f);
            if (p->IsPrepared() || !p->IsPlaying()) return p->IsPrepared();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    static int ShownRed(const VideoPlayer* p) {
        const engine::VideoFrameView f = p->CurrentFrame();
        return f.rgba ? f.rgba[(f.height / 2 * f.width + f.width / 2) * 4] : -1;
    }

    std::filesystem::path clip_;
};

TEST_F(VideoPlayerTest, TheDecoderGivesEveryFrameInOrderWithItsTimeAndStartsOverOnRewind) {
    VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(clip_, error)) << error;
    EXPECT_EQ(decoder.Width(), kW);
    EXPECT_EQ(decoder.Height(), kH);
    EXPECT_NEAR(decoder.FrameDuration(), 1.0 / kClipFps, 1e-6);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kW * kH * 4));
    for (int pass = 0; pass < 2; ++pass) {
        for (int f = 0; f < kClipFrames; ++f) {
            double t = -1;
            ASSERT_EQ(decoder.Next(rgba.data(), t, error), VideoDecoder::Result::Frame) << pass << " " << f << " " << error;
            EXPECT_NEAR(t, f / static_cast<double>(kClipFps), 1e-6) << f;
            EXPECT_NEAR(rgba[0], RedOf(f), 6) << "frame " << f;
            EXPECT_EQ(rgba[3], 255);
        }
        double t = 0;
        EXPECT_EQ(decoder.Next(rgba.data(), t, error), VideoDecoder::Result::End);
        ASSERT_TRUE(decoder.Rewind(error)) << error;
    }
}

TEST_F(VideoPlayerTest, FramesFollowTheClockAndTheClipLoopsPastItsEnd) {
    VideoPlayer* player = MakePlayer(clip_);
    int loops = 0;
    engine::Connection c = player->loopPointReached.Connect([&] { ++loops; });
    player->Play();
    ASSERT_TRUE(StepUntilPrepared(player));
    EXPECT_EQ(player->Frame(), 0) << "the clip opens on its first frame";
    EXPECT_NEAR(ShownRed(player), RedOf(0), 6);

    // 2.5 seconds of a one-second clip, at 60 frames a second.
    std::vector<long> seen;
    for (int i = 0; i < 150; ++i) {
        StepInStep(player);
        const long f = player->Frame();
        EXPECT_EQ(FrameOfRed(ShownRed(player)), f) << "the pixels are those of frame " << f;
        // At clock c the frame on show is the one that began last: floor(c * fps) of this loop.
        const long due = static_cast<long>(std::floor((player->Clock() + 1e-4) * kClipFps)) % kClipFrames;
        EXPECT_EQ(f, due) << "clock " << player->Clock();
        if (seen.empty() || seen.back() != f) seen.push_back(f);
    }
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Loops(), 2);
    EXPECT_EQ(loops, 2);
    const std::vector<long> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(seen, expected) << "every frame once a loop, in order, at 10 a second";
}

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopStopsOnItsLastFrame) {
    VideoPlayer* player = MakePlayer(clip_, false);
    int ends = 0;
    engine::Connection c = player->loopPointReached.Connect([&] { ++ends; });
    player->Play();
    ASSERT_TRUE(StepUntilPrepared(player));
    for (int i = 0; i < 120 && player->IsPlaying(); ++i) StepInStep(player);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->Frame(), kClipFrames - 1);
    EXPECT_NEAR(ShownRed(player), RedOf(kClipFrames - 1), 6) << "the last frame stays up";
    player->Play();  // from the start again
    ASSERT_TRUE(StepUntilPrepared(player));
    EXPECT_EQ(player->Frame(), 0);
}

TEST_F(VideoPlayerTest, AMissingOrUnreadableFileIsLoggedByNameAndShowsNothing) {
    struct Case {
        const char* name;
        std::string bytes;  // written to the file; "-" leaves no file at all
    };
    const Case cases[] = {
        {"missing.mp4", "-"},
        {"empty.mp4", ""},
        {"noise.mp4", RandomBytes(64 * 1024, 7)},
        {"text.mp4", "this is not a video at all\n"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = dataDir() / c.name;
        if (std::string(c.bytes) != "-") WriteBytes(path, c.bytes);
        log().Clear();
        VideoPlayer* player = MakePlayer(path);
        player->Play();
        EXPECT_FALSE(StepUntilPrepared(player)) << c.name;
        StepFrames(3);
        EXPECT_FALSE(player->IsPlaying()) << c.name;
        EXPECT_EQ(player->CurrentFrame().rgba, nullptr) << c.name;
        auto warnings = [&] {
            int n = 0;
            for (const auto& e : log().Entries())
                n += e.level == engine::LogLevel::Warning && e.message.starts_with("[Video] Cannot play " + path.string() + ": ");
            return n;
        };
        EXPECT_EQ(warnings(), 1) << c.name << ": one warning naming the file";
        player->Play();  // asked again: nothing new to say
        StepFrames(3);
        EXPECT_EQ(warnings(), 1) << c.name;
    }
}

TEST_F(VideoPlayerTest, AFileDamagedPartWayPlaysWhatItCanWithoutHarm) {
    const std::string real = ReadBytes(clip_);
    const size_t half = real.size() / 2;
    const std::string damaged[] = {RandomBytes(64, 9) + real.substr(64),                          // its first box is noise
                                   real.substr(0, half),                                         // cut short
                                   real.substr(0, half) + RandomBytes(real.size() - half, 3),   // noise in place of its end
                                   real.substr(0, 200) + RandomBytes(400, 5) + real.substr(600)};  // noise in its middle
    for (size_t i = 0; i < std::size(damaged); ++i) {
        const std::filesystem::path path = dataDir() / ("damaged" + std::to_string(i) + ".mp4");
        WriteBytes(path, damaged[i]);
        VideoPlayer* player = MakePlayer(path);
        player->Play();
        StepUntilPrepared(player);
        for (int f = 0; f < 150; ++f) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // let the worker reach the damage
            engine().Step(1.0f / 60.0f);
        }
        // Either it plays the frames it could read, over and over, or it said why it stopped.
        if (!player->IsPlaying()) {
            EXPECT_TRUE(log().ContainsSubstring("[Video] Cannot play " + path.string())) << i;
        }
        engine::Destroy(&player->Object());
        StepFrames(1);
    }
}

TEST_F(VideoPlayerTest, AStalledDecoderNeverHoldsUpTheGame) {
    // The worker decodes two frames, then stops dead until the test lets it go on.
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    int calls = 0;
    VideoStream::SetBeforeDecodeForTests([&] {
        std::unique_lock lock(m);
        if (++calls == 3) {
            cv.notify_all();
            cv.wait(lock, [&] { return released; });
        }
    });
    VideoPlayer* player = MakePlayer(clip_);
    player->Play();
    ASSERT_TRUE(StepUntilPrepared(player));
    {
        std::unique_lock lock(m);  // the two frames are in and the worker is stuck
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return calls >= 3; }));
    }
    for (int i = 0; i < 180; ++i) engine().Step(1.0f / 60.0f);  // three seconds: each Update returns at once
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 1) << "the newest frame it had stays up";
    EXPECT_GT(player->Clock(), 2.9);
    {
        std::lock_guard lock(m);
        released = true;
    }
    cv.notify_all();
    // Freed, it catches up with the clock instead of replaying what it missed.
    for (int i = 0; i < 60; ++i) StepInStep(player);
    const long shownSoFar = static_cast<long>(std::floor((player->Clock() + 1e-4) * kClipFps));
    EXPECT_EQ(player->Frame(), shownSoFar % kClipFrames);
    EXPECT_EQ(player->Loops(), shownSoFar / kClipFrames) << "loops it skipped count too";
}

TEST_F(VideoPlayerTest, WithDecodingOffPlayOnlyChecksTheFile) {
    VideoPlayer::SetDecodingEnabled(false);
    VideoPlayer* player = MakePlayer(clip_);
    player->Play();
    StepFrames(30);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_LT(player->BufferedUntil(), 0) << "no worker, no frame";

    VideoPlayer* missing = MakePlayer(dataDir() / "nowhere.mp4");
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_TRUE(log().ContainsSubstring("[Video] Cannot play " + (dataDir() / "nowhere.mp4").string() + ": it is missing"));
}

TEST_F(VideoPlayerTest, AVideoImageFillsItsRectangleWithTheFrameOnShow) {
    namespace ui = engine::ui;
    ui::Canvas* canvas = ui::MakeCanvas("Canvas");
    ui::RectTransform* rect = ui::MakeRect(canvas->Object(), "Video");
    rect->StretchToParent();
    VideoPlayer* player = rect->Object().AddComponent<VideoPlayer>();
    player->url = clip_.string();
    auto* image = rect->Object().AddComponent<ui::VideoImage>();
    ui::OffscreenTarget target(ui::UiSystem::Get(), 320, 180);  // a wide screen; the clip is 4:3
    ASSERT_TRUE(target.Valid());
    const engine::Color black{0, 0, 0, 1};
    auto red = [&](int x, int y) { return static_cast<int>(target.ReadPixel(x, y) >> 24); };

    target.DrawFrame(black);
    EXPECT_EQ(red(160, 90), 0) << "nothing before the first frame";
    player->Play();
    ASSERT_TRUE(StepUntilPrepared(player));
    target.DrawFrame(black);
    EXPECT_NEAR(red(160, 90), RedOf(0), 6);
    EXPECT_NEAR(red(2, 2), RedOf(0), 6) << "cropped to cover the whole rectangle";
    const long uploaded = image->UploadedSerial();
    target.DrawFrame(black);
    EXPECT_EQ(image->UploadedSerial(), uploaded) << "the same frame is not copied again";

    for (int i = 0; i < 15; ++i) StepInStep(player);  // a quarter second: frame 2
    target.DrawFrame(black);
    EXPECT_NE(image->UploadedSerial(), uploaded);
    EXPECT_NEAR(red(160, 90), RedOf(player->Frame()), 6);
    image->cover = false;  // fitted whole: bars at the sides
    target.DrawFrame(black);
    EXPECT_EQ(red(10, 90), 0);
    EXPECT_NEAR(red(160, 90), RedOf(player->Frame()), 6);
}

TEST(VideoPlayerUrl, AFileAddressNamesItsPath) {
    EXPECT_EQ(VideoPlayer::PathOf("file:///data/app/streaming/Clip.mp4"), std::filesystem::path("/data/app/streaming/Clip.mp4"));
    EXPECT_EQ(VideoPlayer::PathOf("/plain/path.mp4"), std::filesystem::path("/plain/path.mp4"));
}

}  // namespace
