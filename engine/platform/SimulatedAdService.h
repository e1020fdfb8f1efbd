#pragma once
// The desktop stand-in for the ad service, chosen on the command line (--ads MODE):
//   Ready      initialises, loads videos and banners, plays a placeholder video to its end
//   NotReady   never reports initialised
//   NotLoaded  initialises, loads banners but never a rewarded video
//   Fail       a shown video fails at once
//   Close      a shown video closes itself early, as a player skipping it would
//
// The placeholder video is a real full-screen panel with a countdown and a close control; a
// banner is a strip at the bottom or top of the screen. Both live on their own persistent
// canvases above everything else. Time runs on real seconds (the game is frozen meanwhile).
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdService.h"

namespace engine {
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

class SimulatedAdService : public AdService {
public:
    enum class Mode { Ready, NotReady, NotLoaded, Fail, Close };
    // "ready", "not-ready", "not-loaded", "fail", "close"; nothing for anything else.
    static std::optional<Mode> ParseMode(std::string_view text);

    // Real seconds, the simulated network's pace.
    float initializeSeconds = 0.3f;
    float rewardedLoadSeconds = 0.5f;
    float bannerLoadSeconds = 0.2f;
    float videoSeconds = 5;          // the countdown of a placeholder video
    float closeAfterRewardSeconds = 1;  // the placeholder leaves by itself after paying
    float closeEarlyAtSeconds = 1.5f;   // Close mode: the player gives up here

    explicit SimulatedAdService(Mode mode) : mode_(mode) {}
    ~SimulatedAdService() override;

    void SetVerboseLogging(bool) override {}
    void SetTesting(bool) override {}
    void SetAutoCache(AdKind kind, bool on) override;
    void Initialize(const std::string& appKey, std::uint32_t kinds) override;
    bool IsInitialized() const override { return initialized_; }
    void Cache(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override;
    void ShowRewardedVideo() override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;
    void Tick(float realSeconds) override;

    Mode GetMode() const { return mode_; }
    bool IsVideoShowing() const { return static_cast<bool>(video_); }
    bool IsBannerShowing() const { return banner_ && banner_->ActiveSelf(); }
    // The placeholder's close control, as a click on it would.
    void PressClose();

private:
    struct Loading {
        bool requested = false;
        float remaining = 0;
        bool loaded = false;
    };
    void Request(Loading& l, float seconds);
    static void Advance(Loading& l, float dt);
    void BuildVideo();
    void EndVideo();
    void UpdateVideoLook();
    void BuildBanner();

    Mode mode_;
    bool initializing_ = false;
    float initRemaining_ = 0;
    bool initialized_ = false;
    bool autoCacheRewarded_ = false, autoCacheBanner_ = false;
    Loading rewarded_, banner_loading_;

    // The video on screen.
    Ref<SceneObject> video_;
    Ref<ui::Text> countdownText_, caption_;
    Ref<ui::Image> barFill_;
    Ref<SceneObject> closeButton_;
    Ref<SceneObject> selectedBefore_;
    float videoElapsed_ = 0;
    bool rewardPaid_ = false;

    Ref<SceneObject> banner_;
    Ref<ui::RectTransform> bannerRect_;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool bannerWanted_ = false;
};

}  // namespace engine
