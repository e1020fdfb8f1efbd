// The ads manager over a scripted service (reports in any order) and over the desktop's
// simulated service (a real placeholder video on real time).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/platform/AdServiceHost.h"
#include "engine/platform/SimulatedAdService.h"
#include "game/frontend/MusicPlayer.h"
#include "game/meta/AdSettings.h"
#include "game/meta/AdsManager.h"
#include "game/meta/AdsSetup.h"
#include "game/meta/AppodealInit.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AdKind;
using game::AdsManager;

// A service whose reports the test sends by hand.
class ScriptedAdService : public engine::AdService {
public:
    // The tests flip these two flags to choose what IsLoaded answers; the counters and the list
    // below record what the manager asked for.
    bool rewardedLoaded = true;
    bool bannerLoaded = true;
    int videosShown = 0, rewardedCaches = 0, bannerCaches = 0;
    std::vector<std::string> bannerCalls;
    std::string initializedWithKey;

    void SetVerboseLogging(bool) override {}
    void SetTesting(bool) override {}
    void SetAutoCache(AdKind, bool) override {}
    // Remembers the key but sends no report, so the manager hears of readiness only when a test
    // posts Initialized.
    void Initialize(const std::string& key, std::uint32_t) override { initializedWithKey = key; }
    bool IsInitialized() const override { return !initializedWithKey.empty(); }
    void Cache(AdKind kind) override { (kind == AdKind::RewardedVideo ? rewardedCaches : bannerCaches)++; }
    bool IsLoaded(AdKind kind) const override { return kind == AdKind::RewardedVideo ? rewardedLoaded : bannerLoaded; }
    void ShowRewardedVideo() override { ++videosShown; }
    void ShowBanner(engine::BannerPosition p) override { bannerCalls.push_back(p == engine::BannerPosition::Bottom ? "bottom" : "top"); }
    void HideBanner() override { bannerCalls.push_back("hide"); }
};

// Runs the manager against the scripted service. A test plays both sides: it asks for a video
// through ads, then sends the service's answer through Report and looks at the flags, the log and
// the reward count. The manager is not ready until Ready is called.
class AdsManagerTest : public testing_support::TestWorld {
protected:
    ScriptedAdService* service = nullptr;
    AdsManager* ads = nullptr;
    int rewards = 0;

    void SetUp() override {
        TestWorld::SetUp();
        auto scripted = std::make_unique<ScriptedAdService>();
        // The raw pointer is taken before the move, after which scripted is empty and the host
        // owns the service. The service is installed before the manager is created, so that it is
        // in place when the manager starts.
        service = scripted.get();
        engine().GetOrCreateSystem<engine::AdServiceHost>().Install(std::move(scripted));
        engine().Scenes().Register("CharacterSelection", nullptr);
        engine().Scenes().Register("Level1", nullptr);
        ads = Create("Ads")->AddComponent<AdsManager>();
    }
    void Ready() {
        service->Post(engine::AdService::ReportKind::Initialized);
        StepFrames(1);
        ASSERT_TRUE(ads->_sdkReady);
    }
    auto Reward() {
        return [this] { ++rewards; };
    }
    void Report(engine::AdService::ReportKind kind) {
        service->Post(kind, 2.0, "coins");
        StepFrames(1);
    }
};

TEST_F(AdsManagerTest, MissingAdsGiveTheRewardForFree) {
    ads->ShowRewardedAd(Reward());
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[AdsManager] SDK not ready -> free reward"));

    Ready();
    service->rewardedLoaded = false;
    // Becoming ready may already have asked for a video, so the count is compared with its value
    // here rather than with zero.
    const int cachesBefore = service->rewardedCaches;
    ads->ShowRewardedAd(Reward());
    EXPECT_EQ(rewards, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[AdsManager] Rewarded not loaded -> free reward"));
    EXPECT_GT(service->rewardedCaches, cachesBefore) << "a video is preloaded for next time";
    EXPECT_EQ(service->videosShown, 0);
}

// The first of finished, closed or failed decides the outcome and drops the callback, so what
// comes after finds nothing to pay. Closed then finished gives 0 rewards; finished twice gives 1,
// not 2.
TEST_F(AdsManagerTest, OnlyTheFirstReportSettlesAVideo) {
    using K = engine::AdService::ReportKind;
    struct Case {
        const char* name;
        std::vector<K> reports;
        int rewards;
    } cases[] = {
        {"finished, then closed", {K::RewardedFinished, K::RewardedClosed}, 1},
        {"closed before the end, then finished", {K::RewardedClosed, K::RewardedFinished}, 0},
        {"failed, then finished", {K::RewardedShowFailed, K::RewardedFinished}, 0},
        {"finished twice", {K::RewardedFinished, K::RewardedFinished}, 1},
    };
    Ready();
    for (const Case& c : cases) {
        rewards = 0;
        ads->ShowRewardedAd(Reward());
        EXPECT_TRUE(ads->adInProgress) << c.name;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << c.name << ": the game is frozen while the video plays";
        for (K k : c.reports) Report(k);
        EXPECT_EQ(rewards, c.rewards) << c.name;
        EXPECT_FALSE(ads->adInProgress) << c.name;
        EXPECT_TRUE(ads->adFinalized) << c.name;
        EXPECT_FALSE(ads->onRewardedComplete) << c.name << ": the callback never outlives its video";
    }
    EXPECT_TRUE(log().Contains("[AdsManager] Rewarded FINISHED. Amount=2, Currency=coins"));
    EXPECT_TRUE(log().Contains("[AdsManager] Rewarded CLOSED (no finish)"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[AdsManager] Rewarded SHOW FAILED"));
}

TEST_F(AdsManagerTest, AVideoDucksTheMusicAndPutsBackTheTimeScaleAndAudioPauseItFound) {
    using K = engine::AdService::ReportKind;
    Ready();
    game::MusicPlayer::Play(game::MusicPlayer::Group::Level);
    ASSERT_NE(game::MusicPlayer::Instance(), nullptr);
    // Over the frozen death screen a closed or failed video must leave the game frozen; over
    // running play it must leave it running.
    for (float scaleBefore : {0.0f, 1.0f}) {
        // Two time scales times three outcomes make six videos. The audio pause is set to match
        // the scale, paused at 0 and running at 1, so a manager that always resumed or always
        // stayed frozen would fail half of them.
        for (K settle : {K::RewardedClosed, K::RewardedShowFailed, K::RewardedFinished}) {
            engine::Time::SetTimeScale(scaleBefore);
            engine::audio::AudioListener::SetPause(scaleBefore == 0.0f);
            float scaleWhenRewarded = -1;
            ads->ShowRewardedAd([&] { scaleWhenRewarded = engine::Time::timeScale(); });
            EXPECT_TRUE(game::MusicPlayer::Instance()->IsDucked()) << "the tune sinks under the video";
            Report(settle);
            EXPECT_FALSE(game::MusicPlayer::Instance()->IsDucked()) << static_cast<int>(settle);
            EXPECT_EQ(engine::Time::timeScale(), scaleBefore) << static_cast<int>(settle);
            EXPECT_EQ(engine::audio::AudioListener::IsPaused(), scaleBefore == 0.0f) << static_cast<int>(settle);
            if (settle == K::RewardedFinished) {
                EXPECT_EQ(scaleWhenRewarded, scaleBefore) << "restored before the reward runs";
            }
        }
    }
    // Both settings are reached through static calls rather than through the fixture, so they are
    // put back to normal for whatever runs next.
    engine::audio::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1);
}

TEST_F(AdsManagerTest, AFailingRewardIsLoggedAndTheManagerCarriesOn) {
    Ready();
    ads->ShowRewardedAd([] { throw std::runtime_error("shop closed"); });
    Report(engine::AdService::ReportKind::RewardedFinished);
    // The exception must stop inside the manager: if it escaped into the frame loop the test would
    // fail, and if it left the video unsettled, the second one might not be shown and paid.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[AdsManager] Reward grant exception: shop closed"));
    ads->ShowRewardedAd(Reward());
    Report(engine::AdService::ReportKind::RewardedFinished);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, BannerFollowsTheSceneNameInAnyLetterCase) {
    engine().Scenes().LoadSceneImmediately("CharacterSelection");
    EXPECT_TRUE(service->bannerCalls.empty()) << "nothing before the service is ready";
    Ready();
    // The scene was loaded before the service was ready, so its banner had to wait; the report
    // applies the rule to the scene now active, with exactly one call.
    EXPECT_EQ(service->bannerCalls, (std::vector<std::string>{"bottom"})) << "the rule runs on the initialised report";
    EXPECT_TRUE(log().Contains("[AdsManager] Banner shown (Bottom)"));
    engine().Scenes().LoadSceneImmediately("Level1");
    EXPECT_EQ(service->bannerCalls.back(), "hide");
    EXPECT_TRUE(log().Contains("[AdsManager] Banner hidden"));
    ads->bannerScenes = {"level1"};
    ads->showBannerAtBottom = false;
    // The list says level1 and the argument LEVEL1; a match means that letter case is ignored. The
    // position is read at showing time, so the new setting gives top.
    ads->UpdateBannerForScene("LEVEL1");
    EXPECT_EQ(service->bannerCalls.back(), "top");
}

// The desktop stand-in, end to end: start-up from the settings, a placeholder video that
// counts down on real time while the game is frozen, and the player's close control.
class SimulatedAdsTest : public testing_support::TestWorld {
protected:
    engine::SimulatedAdService* Install(const char* mode) {
        game::InstallAds(engine(), mode);
        StepFrames(60);  // initialised and a video loaded
        auto* host = engine().FindSystem<engine::AdServiceHost>();
        // The cast is unchecked and relies on InstallAds having put a simulated service into the
        // host. The host keeps ownership of it.
        return static_cast<engine::SimulatedAdService*>(host->Service());
    }
};

TEST_F(SimulatedAdsTest, APlaceholderVideoPaysAtItsEndAndNotWhenClosedEarly) {
    engine::SimulatedAdService* service = Install("ready");
    ASSERT_TRUE(AdsManager::Instance());
    ASSERT_TRUE(AdsManager::Instance()->_sdkReady);
    EXPECT_TRUE(log().Contains("[AppodealInit] Initializing Appodeal..."));
    EXPECT_TRUE(log().Contains("[AppodealInit] SDK initialized"));

    int rewards = 0;
    AdsManager::Instance()->ShowRewardedAd([&] { ++rewards; });
    EXPECT_TRUE(service->IsVideoShowing());
    // At 60 frames a second this stops 10 frames short of the end; the 20 that follow pass it by
    // 10. A 5 second video, for example, would be checked after 290 and 310 frames.
    StepFrames(static_cast<int>(service->videoSeconds * 60) - 10);
    EXPECT_EQ(rewards, 0) << "still counting down";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    StepFrames(20);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    StepFrames(90);
    EXPECT_FALSE(service->IsVideoShowing()) << "the placeholder leaves by itself";

    StepFrames(60);  // the next video loads
    AdsManager::Instance()->ShowRewardedAd([&] { ++rewards; });
    ASSERT_TRUE(service->IsVideoShowing());
    StepFrames(30);
    // Half a second into the video, the close comes before the end, so the count stays at the 1
    // from the first video.
    service->PressClose();
    StepFrames(2);
    EXPECT_EQ(rewards, 1) << "closed early: no reward";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SimulatedAdsTest, ModesWithoutAVideoNeverBlockTheReward) {
    struct Case {
        const char* mode;
        int rewards;
    } cases[] = {{"not-ready", 1}, {"not-loaded", 1}, {"fail", 0}, {"close", 0}};
    for (const Case& c : cases) {
        // Each mode needs a new world, so the loop ends the current one and builds another. The
        // framework calls SetUp before the body and TearDown after it, so starting with TearDown
        // keeps the pairs balanced.
        TearDown();
        SetUp();
        Install(c.mode);
        int rewards = 0;
        AdsManager::Instance()->ShowRewardedAd([&] { ++rewards; });
        StepFrames(600);
        // Without a ready service or a loaded video the reward is free; a video that fails or is
        // closed pays nothing. All four modes must leave the game at its normal speed.
        EXPECT_EQ(rewards, c.rewards) << c.mode;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.mode;
    }
}

TEST_F(SimulatedAdsTest, TheShippedKeyIsASettingAndAnEmptyKeyLeavesAdsOff) {
    EXPECT_TRUE(game::AdSettings::IsValidAppKey(game::AdSettings::Load().appKeyAndroid));
    EXPECT_FALSE(game::AdSettings::IsValidAppKey("7A71863145C8F423C1DB0EF75DC49A69DEEEEB44CDB6BBAD"));
    EXPECT_FALSE(game::AdSettings::IsValidAppKey("YOUR_APPODEAL_APP_KEY_IOS"));

    // The service is in its Ready mode, so if ads stay off it is due to the missing key and not to
    // the service.
    engine().GetOrCreateSystem<engine::AdServiceHost>().Install(
        std::make_unique<engine::SimulatedAdService>(engine::SimulatedAdService::Mode::Ready));
    {
        engine::Engine::ConstructionScope building(engine());
        auto* o = Create("Ads");
        o->AddComponent<AdsManager>();
        o->AddComponent<game::AppodealInit>();  // no key
    }
    StepFrames(60);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[AppodealInit] App key is not set for this platform"));
    EXPECT_FALSE(AdsManager::Instance()->_sdkReady);
    int rewards = 0;
    AdsManager::Instance()->ShowRewardedAd([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
}

}  // namespace
