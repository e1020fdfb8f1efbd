/*
 * Shows banners by scene and runs rewarded videos from request to payment. Awake connects to the
 * service's reports and to scene changes, and nothing is shown until OnInitialized sets _sdkReady.
 * ShowRewardedAd stores the callback, freezes the game and starts the video; the first report then
 * passes through Settle, which restores the game and either pays the callback or drops it. The
 * saved time scale and audio pause have a meaning only between a show and its settling report.
 */
#include "game/meta/AdsManager.h"

#include "game/frontend/MusicPlayer.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/platform/AdServiceHost.h"
#include "game/core/LogFormat.h"

namespace game {
namespace {

using Single = engine::SingleInstance<AdsManager>;

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter because std::tolower is undefined for a negative char.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

AdsManager* AdsManager::Instance() { return Single::Get(); }

// Looked up at each call and not stored, so callers must handle null, which means there is no host
// or the host has no service.
engine::AdService* AdsManager::Service() const {
    auto* host = Object().GetEngine().FindSystem<engine::AdServiceHost>();
    return host ? host->Service() : nullptr;
}

void AdsManager::Awake() {
    // An instance that fails the claim leaves before connecting, so it hears no reports and cannot
    // pay a reward a second time.
    if (!Single::Claim(this, /*persistent=*/true)) return;
    if (engine::AdService* service = Service()) {
        connections_.push_back(service->initialized.Connect([this] { OnInitialized(); }));
        connections_.push_back(service->rewardedFinished.Connect(
            [this](double amount, const std::string& currency) { OnRewardedFinished(amount, currency); }));
        connections_.push_back(service->rewardedClosed.Connect([this] { OnRewardedClosed(); }));
        connections_.push_back(service->rewardedShowFailed.Connect([this] { OnRewardedShowFailed(); }));
    }
    // Connected even without a service; UpdateBannerForScene ignores scene changes until _sdkReady
    // is set.
    connections_.push_back(Object().GetEngine().Scenes().activeSceneChanged.Connect(
        [this](const std::string&, const std::string& scene) { UpdateBannerForScene(scene); }));
}

void AdsManager::OnDestroy() {
    // The connected lambdas hold a bare this, so the connections are dropped before the object
    // goes.
    connections_.clear();
    Single::Release(this);
}

void AdsManager::OnInitialized() {
    _sdkReady = true;
    engine::Log::Info("[AdsManager] Appodeal initialized");
    // Scene changes from before this point were ignored, so the banner is brought in line with the
    // current scene here.
    UpdateBannerForScene(Object().GetEngine().Scenes().ActiveSceneName());
    TryPreloadRewarded();
}

void AdsManager::UpdateBannerForScene(std::string_view scene) {
    if (!_sdkReady) return;
    const bool listed = std::any_of(bannerScenes.begin(), bannerScenes.end(),
                                    [&](const std::string& s) { return SameIgnoringCase(s, scene); });
    if (listed) ShowBanner();
    else HideBanner();
}

void AdsManager::ShowBanner() {
    engine::AdService* service = Service();
    if (!_sdkReady || !service) return;
    if (!service->IsLoaded(engine::AdKind::Banner)) service->Cache(engine::AdKind::Banner);
    service->ShowBanner(showBannerAtBottom ? engine::BannerPosition::Bottom : engine::BannerPosition::Top);
    engine::Log::Info(std::string("[AdsManager] Banner shown (") + (showBannerAtBottom ? "Bottom" : "Top") + ")");
}

void AdsManager::HideBanner() {
    engine::AdService* service = Service();
    if (!_sdkReady || !service) return;
    service->HideBanner();
    engine::Log::Info("[AdsManager] Banner hidden");
}

void AdsManager::TryPreloadRewarded() {
    engine::AdService* service = Service();
    if (!_sdkReady || !service) return;
    service->Cache(engine::AdKind::RewardedVideo);
    engine::Log::Info("[AdsManager] Cache rewarded requested");
}

void AdsManager::ShowRewardedAd(std::function<void()> onComplete) {
    onRewardedComplete = std::move(onComplete);
    engine::AdService* service = Service();
    if (!_sdkReady || !service) {
        engine::Log::Warning("[AdsManager] SDK not ready -> free reward");
        SafeGrantReward();
        return;
    }
    if (adInProgress) return;  // the video on screen settles the new callback
    // With no video loaded the reward is paid at once, and a load is requested afterwards so that
    // a later request may find one.
    if (!service->IsLoaded(engine::AdKind::RewardedVideo)) {
        engine::Log::Warning("[AdsManager] Rewarded not loaded -> free reward");
        SafeGrantReward();
        TryPreloadRewarded();
        return;
    }
    // Both flags are set before the show call, so a report that follows it finds a video to
    // settle.
    adInProgress = true;
    adFinalized = false;
    // Read before PauseGame overwrites both values. Over a screen already frozen at time scale 0,
    // the saved value is 0 and the game stays frozen after the video.
    timeScaleBeforeVideo_ = engine::Time::timeScale();
    audioPausedBeforeVideo_ = engine::audio::AudioListener::IsPaused();
    PauseGame(true);
    MusicPlayer::Duck(true);
    service->ShowRewardedVideo();
}

// Lets one report through for each video. If finished is followed by closed, the first call
// returns true and the second false, so the game state is not restored twice.
bool AdsManager::Settle() {
    if (adFinalized || !adInProgress) return false;
    adInProgress = false;
    adFinalized = true;
    return true;
}

void AdsManager::RestoreAfterVideo() {
    engine::Time::SetTimeScale(timeScaleBeforeVideo_);
    engine::audio::AudioListener::SetPause(audioPausedBeforeVideo_);
    MusicPlayer::Duck(false);
}

void AdsManager::OnRewardedFinished(double amount, const std::string& currency) {
    if (!Settle()) return;
    engine::Log::Info("[AdsManager] Rewarded FINISHED. Amount=" + FormatFloat(static_cast<float>(amount)) + ", Currency=" + currency);
    // Restored before the reward runs, so a time scale or audio pause that the reward sets is not
    // overwritten.
    RestoreAfterVideo();
    SafeGrantReward();
    TryPreloadRewarded();
}

void AdsManager::OnRewardedClosed() {
    if (!Settle()) return;
    engine::Log::Info("[AdsManager] Rewarded CLOSED (no finish)");
    RestoreAfterVideo();
    // Closing early earns nothing, so the callback is dropped without being run.
    onRewardedComplete = nullptr;
    TryPreloadRewarded();
}

void AdsManager::OnRewardedShowFailed() {
    if (!Settle()) return;
    engine::Log::Warning("[AdsManager] Rewarded SHOW FAILED");
    RestoreAfterVideo();
    onRewardedComplete = nullptr;
    TryPreloadRewarded();
}

void AdsManager::SafeGrantReward() {
    // Cleared before it runs: a reward is paid at most once per request, even if the reward
    // itself asks for another video.
    std::function<void()> reward = std::move(onRewardedComplete);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    onRewardedComplete = nullptr;
    if (!reward) return;
    // An exception from the reward stops here, so the caller still goes on to preload the next
    // video.
    try {
        reward();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AdsManager] Reward grant exception: ") + e.what());
    } catch (...) {
        engine::Log::Error("[AdsManager] Reward grant exception: unknown failure");
    }
}

// Unpausing sets the time scale to 1 whatever it was before, which is why the end of a video goes
// through RestoreAfterVideo instead.
void AdsManager::PauseGame(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    engine::audio::AudioListener::SetPause(pause);
}

void AdsManager::ForceUnpause() { PauseGame(false); }

}  // namespace game
