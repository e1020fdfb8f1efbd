/*
 * Starts the ad service from its own switches when the component starts. Start configures the
 * service, listens for its initialized report and then calls Initialize; OnInitialized requests
 * the first banner and rewarded video. An empty key logs an error, and a missing service ends the
 * start silently.
 */
#include "game/meta/AppodealBootstrap.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdServiceHost.h"

namespace game {

void AppodealBootstrap::Start() {
    if (_initialized) return;
    if (appKeyAndroid.empty()) {
        engine::Log::Error("[Appodeal] App key is empty");
        return;
    }
    auto* host = Object().GetEngine().FindSystem<engine::AdServiceHost>();
    engine::AdService* service = host ? host->Service() : nullptr;
    if (!service) return;
    service->SetVerboseLogging(true);
    service->SetTesting(testMode);
    // Connected before Initialize, so the report cannot come before there is a listener.
    initializedConnection_ = service->initialized.Connect([this] { OnInitialized(); });
    engine::Log::Info("[Appodeal] Initializing...");
    // Each switch adds its bit to one mask. With the default switches it holds Interstitial,
    // Banner and RewardedVideo, but not Mrec.
    std::uint32_t kinds = 0;
    if (useInterstitial) kinds = kinds | engine::AdKind::Interstitial;
    if (useBanner) kinds = kinds | engine::AdKind::Banner;
    if (useRewarded) kinds = kinds | engine::AdKind::RewardedVideo;
    if (useMrec) kinds = kinds | engine::AdKind::Mrec;
    service->Initialize(appKeyAndroid, kinds);
}

void AppodealBootstrap::OnInitialized() {
    _initialized = true;
    engine::Log::Info("[Appodeal] SDK initialized");
    auto* host = Object().GetEngine().FindSystem<engine::AdServiceHost>();
    engine::AdService* service = host ? host->Service() : nullptr;
    if (!service) return;
    // Requests only what is switched on and not yet loaded.
    if (useBanner && !service->IsLoaded(engine::AdKind::Banner)) service->Cache(engine::AdKind::Banner);
    if (useRewarded && !service->IsLoaded(engine::AdKind::RewardedVideo)) service->Cache(engine::AdKind::RewardedVideo);
}

}  // namespace game
