#pragma once
// The one place that shows ads and decides whether a reward is paid. A rewarded video freezes
// the game while it plays; when the service is not ready or has no video loaded the reward is
// granted for free, so no player is ever blocked by a missing ad. Banners show in the scenes
// listed in bannerScenes (letter case ignored) and hide elsewhere.
//
// A single instance that survives scene loads. The service's reports reach it on the main
// loop (engine::AdServiceHost). Without a service (none installed) it stays not ready.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AdService;
}

namespace game {

class AdsManager : public engine::Component {
public:
    std::vector<std::string> bannerScenes{"CharacterSelection"};
    bool showBannerAtBottom = true;
    std::function<void()> onRewardedComplete;  // the reward of the video being shown
    bool _sdkReady = false;
    bool adInProgress = false;
    bool adFinalized = false;

    static AdsManager* Instance();

    // Runs onComplete once if, and only if, the reward is earned (or granted for free).
    void ShowRewardedAd(std::function<void()> onComplete);
    void ShowBanner();
    void HideBanner();
    void UpdateBannerForScene(std::string_view scene);
    void TryPreloadRewarded();
    void PauseGame(bool pause);
    void ForceUnpause();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::AdService* Service() const;
    void OnInitialized();
    void OnRewardedFinished(double amount, const std::string& currency);
    void OnRewardedClosed();
    void OnRewardedShowFailed();
    // The first report after a show settles the video; false for a later one.
    bool Settle();
    // Puts back the time scale and the audio pause that held when the video started, so a
    // video over a frozen screen (the death screen) leaves it frozen.
    void RestoreAfterVideo();
    void SafeGrantReward();

    float timeScaleBeforeVideo_ = 1;
    bool audioPausedBeforeVideo_ = false;
    std::vector<engine::Connection> connections_;
};

}  // namespace game
