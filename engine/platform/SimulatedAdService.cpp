/*
 * Simulates an ad service with timers: Tick counts down initialisation, loading and playback, and
 * outcomes go out through Post. Caching works only once initialisation has finished, and a
 * rewarded video must be loaded before ShowRewardedVideo builds its panel; from then on Tick
 * drives the panel until EndVideo removes it and may start the next load. A banner request made
 * while its load is still running is remembered and met by a later Tick. The mode given at
 * construction blocks or shortens particular steps. No timer moves unless Tick is called.
 */
#include "engine/platform/SimulatedAdService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace engine {
namespace {
// Above every menu and HUD of the game.
constexpr int kVideoSortingOrder = 32000;
// Below the video's order, so a banner on screen is covered while a video plays.
constexpr int kBannerSortingOrder = 31000;
constexpr float kBannerHeight = 130;  // canvas units of the 1920 x 1080 reference
}  // namespace

std::optional<SimulatedAdService::Mode> SimulatedAdService::ParseMode(std::string_view text) {
    if (text == "ready") return Mode::Ready;
    if (text == "not-ready") return Mode::NotReady;
    if (text == "not-loaded") return Mode::NotLoaded;
    if (text == "fail") return Mode::Fail;
    if (text == "close") return Mode::Close;
    return std::nullopt;
}

SimulatedAdService::~SimulatedAdService() = default;

// Only stores the flag. The rewarded flag is read when initialisation completes and when a video
// ends, the banner flag only at the former, so switching one on later starts no load by itself.
void SimulatedAdService::SetAutoCache(AdKind kind, bool on) {
    if (kind == AdKind::RewardedVideo) autoCacheRewarded_ = on;
    if (kind == AdKind::Banner) autoCacheBanner_ = on;
}

// Starts the countdown that Tick finishes. A repeated call, an empty key or NotReady mode leaves
// the state untouched, so a second call cannot restart the wait.
void SimulatedAdService::Initialize(const std::string& appKey, std::uint32_t /*kinds*/) {
    if (initialized_ || initializing_ || appKey.empty() || mode_ == Mode::NotReady) return;
    initializing_ = true;
    initRemaining_ = initializeSeconds;
}

// A load already running or finished is left alone, so repeated Cache calls do not restart the
// wait.
void SimulatedAdService::Request(Loading& l, float seconds) {
    if (l.loaded || l.requested) return;
    l.requested = true;
    l.remaining = seconds;
}

void SimulatedAdService::Advance(Loading& l, float dt) {
    if (!l.requested) return;
    l.remaining -= dt;
    if (l.remaining <= 0) {
        l.requested = false;
        l.loaded = true;
    }
}

void SimulatedAdService::Cache(AdKind kind) {
    // A request made before initialisation is dropped, not queued; Tick makes up for it only for
    // kinds with auto-cache on.
    if (!initialized_) return;
    if (kind == AdKind::RewardedVideo && mode_ != Mode::NotLoaded) Request(rewarded_, rewardedLoadSeconds);
    if (kind == AdKind::Banner) Request(banner_loading_, bannerLoadSeconds);
}

bool SimulatedAdService::IsLoaded(AdKind kind) const {
    if (kind == AdKind::RewardedVideo) return rewarded_.loaded;
    if (kind == AdKind::Banner) return banner_loading_.loaded;
    return false;
}

void SimulatedAdService::ShowRewardedVideo() {
    if (video_) return;  // one video at a time, as a real service
    // A refused show leaves the loaded flag as it was, since only the path below clears it.
    if (!initialized_ || !rewarded_.loaded || mode_ == Mode::Fail) {
        Post(ReportKind::RewardedShowFailed);
        return;
    }
    rewarded_.loaded = false;  // a video plays once
    // Both resets must come before BuildVideo, which ends by drawing the countdown from them. A
    // leftover rewardPaid_ would show the reward text at once and block the next payment.
    videoElapsed_ = 0;
    rewardPaid_ = false;
    BuildVideo();
}

void SimulatedAdService::PressClose() {
    if (!video_) return;
    // Before the end the player forfeits the reward; after it the report has been sent.
    EndVideo();
}

// The common way out for the close button, the early close and the close after the reward.
// RewardedClosed alone does not tell whether a reward was earned; that is reported separately by
// RewardedFinished.
void SimulatedAdService::EndVideo() {
    Post(ReportKind::RewardedClosed);
    if (Engine* e = Engine::Instance(); e && video_) e->Destroy(video_.Get());
    video_ = nullptr;
    if (ui::EventSystem* events = ui::EventSystem::Current(); events && selectedBefore_)
        events->SetSelected(selectedBefore_.Get());
    selectedBefore_ = nullptr;
    if (autoCacheRewarded_) Cache(AdKind::RewardedVideo);
}

void SimulatedAdService::Tick(float dt) {
    if (initializing_) {
        initRemaining_ -= dt;
        if (initRemaining_ <= 0) {
            initializing_ = false;
            initialized_ = true;
            Post(ReportKind::Initialized);
            // A load requested here already receives this Tick's dt from the Advance calls below.
            // With dt 0.25 and the default times, the second Tick completes initialisation and
            // leaves 0.25 of the video's 0.5 seconds.
            if (autoCacheRewarded_) Cache(AdKind::RewardedVideo);
            if (autoCacheBanner_) Cache(AdKind::Banner);
        }
    }
    Advance(rewarded_, dt);
    Advance(banner_loading_, dt);
    // A banner asked for before it had loaded shows once it has, as a real service does.
    if (bannerWanted_ && banner_loading_.loaded && !IsBannerShowing()) ShowBanner(bannerPosition_);
    if (!video_) return;
    videoElapsed_ += dt;
    // Tested before the payment, so even one long step closes without a reward: a first dt of 6
    // passes both 1.5 and 5, yet only RewardedClosed is posted.
    if (mode_ == Mode::Close && !rewardPaid_ && videoElapsed_ >= closeEarlyAtSeconds) {
        EndVideo();
        return;
    }
    if (!rewardPaid_ && videoElapsed_ >= videoSeconds) {
        rewardPaid_ = true;
        Post(ReportKind::RewardedFinished, 1.0, "reward");
    }
    // With the default times the panel closes at 6 seconds. One step that long pays and closes
    // within the same Tick, with RewardedFinished still posted ahead of RewardedClosed.
    if (rewardPaid_ && videoElapsed_ >= videoSeconds + closeAfterRewardSeconds) {
        EndVideo();
        return;
    }
    UpdateVideoLook();
}

void SimulatedAdService::BuildVideo() {
    Engine* e = Engine::Instance();
    if (!e) return;
    const ui::UiTheme& theme = ui::UiTheme::Default();
    ui::Canvas* canvas = ui::MakeCanvas("SimulatedAdVideo", kVideoSortingOrder);
    e->DontDestroyOnLoad(&canvas->Object());
    // An opaque screen: the game behind it is frozen and takes no clicks.
    ui::Image* screen = ui::MakeImage(canvas->Object(), "Screen", Color{0.02f, 0.02f, 0.04f, 1});
    screen->GetComponent<ui::RectTransform>()->StretchToParent();

    ui::Image* stage = ui::MakeImage(screen->Object(), "Stage", Color{0.10f, 0.12f, 0.20f, 1});
    stage->cornerRadius = 28;
    stage->GetComponent<ui::RectTransform>()->Place({0.5f, 0.45f}, {}, {1280, 620});
    ui::Text* label = ui::MakeText(stage->Object(), "Rewarded video", theme.titleSize, "Title");
    label->bold = true;
    label->color = theme.accent;
    label->GetComponent<ui::RectTransform>()->Place({0.5f, 0.18f}, {}, {1100, 110});
    ui::Text* countdown = ui::MakeText(stage->Object(), "5", 180, "Countdown");
    countdown->bold = true;
    countdown->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {600, 220});
    countdownText_ = countdown;
    ui::Text* caption = ui::MakeText(stage->Object(), "A simulated ad: no real video is shown.", theme.bodySize, "Caption");
    caption->color = theme.textMuted;
    caption->GetComponent<ui::RectTransform>()->Place({0.5f, 0.8f}, {}, {1100, 70});
    caption_ = caption;

    ui::Image* track = ui::MakeImage(screen->Object(), "ProgressTrack", theme.track);
    track->cornerRadius = 10;
    track->GetComponent<ui::RectTransform>()->Place({0.5f, 0.85f}, {}, {1280, 24});
    ui::Image* fill = ui::MakeImage(track->Object(), "ProgressFill", theme.accent);
    fill->cornerRadius = 10;
    fill->type = ui::Image::Type::Filled;
    fill->SetFillAmount(0);
    fill->GetComponent<ui::RectTransform>()->StretchToParent();
    barFill_ = fill;

    ui::Button* close = ui::MakeButton(screen->Object(), "Close  \u2715");
    close->Object().SetName("CloseAdButton");
    close->GetComponent<ui::RectTransform>()->Place({0.93f, 0.08f}, {}, {260, 96});
    close->onClick.AddListener([this] { PressClose(); });
    closeButton_ = &close->Object();

    // Set once the panel is complete: Tick, PressClose and the one-video guard all take this
    // reference as the sign that a video is showing.
    video_ = &canvas->Object();
    // Nothing behind the video keeps the selection, so no key or button presses it meanwhile.
    if (ui::EventSystem* events = ui::EventSystem::Current()) {
        selectedBefore_ = events->CurrentSelected();
        events->SetSelected(nullptr);
    }
    UpdateVideoLook();
}

// The seconds left are rounded up, so the last second reads 1: at 4.2 of 5 seconds, 0.8 is left
// and shown as 1.
void SimulatedAdService::UpdateVideoLook() {
    const float left = std::max(0.0f, videoSeconds - videoElapsed_);
    if (countdownText_) {
        if (rewardPaid_) countdownText_->SetText("Reward earned!");
        else countdownText_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
    // A videoSeconds of zero gives a full bar instead of a division by zero, and the cap holds the
    // bar full while the panel lingers after the reward.
    if (barFill_) barFill_->SetFillAmount(videoSeconds > 0 ? std::min(1.0f, videoElapsed_ / videoSeconds) : 1.0f);
    if (caption_ && rewardPaid_) caption_->SetText("Closing...");
}

void SimulatedAdService::BuildBanner() {
    Engine* e = Engine::Instance();
    if (!e) return;
    const ui::UiTheme& theme = ui::UiTheme::Default();
    ui::Canvas* canvas = ui::MakeCanvas("SimulatedAdBanner", kBannerSortingOrder);
    e->DontDestroyOnLoad(&canvas->Object());
    ui::Image* strip = ui::MakeImage(canvas->Object(), "Strip", Color{0.96f, 0.93f, 0.80f, 1});
    strip->outlineWidth = 4;
    strip->outlineColor = theme.accent;
    strip->raycastTarget = false;  // a stand-in: it must not eat the menu's clicks
    auto* rect = strip->GetComponent<ui::RectTransform>();
    bannerRect_ = rect;
    rect->SetAnchors({0, 0}, {1, 0});
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, kBannerHeight};
    ui::Text* text = ui::MakeText(strip->Object(), "AD  -  simulated banner", theme.bodySize, "Label");
    text->color = Color{0.25f, 0.2f, 0.1f, 1};
    text->GetComponent<ui::RectTransform>()->StretchToParent();
    banner_ = &canvas->Object();
}

void SimulatedAdService::ShowBanner(BannerPosition position) {
    bannerPosition_ = position;
    // A request before initialisation is not kept, though its position is. A later one stays
    // wanted until HideBanner, which lets Tick show it when the load ends.
    bannerWanted_ = initialized_;
    if (!initialized_ || !banner_loading_.loaded) return;
    // Built once and afterwards only switched on and off, so a new position moves the existing
    // strip.
    if (!banner_) BuildBanner();
    if (!banner_) return;
    if (ui::RectTransform* rect = bannerRect_.Get()) {
        const bool top = position == BannerPosition::Top;
        // y runs down on a canvas: anchor 0 is the top edge.
        rect->SetAnchors({0, top ? 0.0f : 1.0f}, {1, top ? 0.0f : 1.0f});
        // The pivot sits on the same edge as the anchor, so the strip extends inwards: on a canvas
        // 1080 units high it covers 0 to 130 at the top or 950 to 1080 at the bottom.
        rect->pivot = {0.5f, top ? 0.0f : 1.0f};
        rect->anchoredPosition = {0, 0};
    }
    banner_->SetActive(true);
}

void SimulatedAdService::HideBanner() {
    // Without this the next Tick would find a loaded banner not showing and bring it back. The
    // load itself is kept, so a later ShowBanner needs no new wait.
    bannerWanted_ = false;
    if (banner_) banner_->SetActive(false);
}

}  // namespace engine
