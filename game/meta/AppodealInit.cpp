/*
 * Starts the ad service from the first component of its kind and removes later ones. Awake settles
 * which instance stays before it touches the service, then configures it, connects and calls
 * Initialize. OnInitialized follows with a request for a banner if none is loaded.
 */
#include "game/meta/AppodealInit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdServiceHost.h"

namespace game {

void AppodealInit::Awake() {
    engine::Engine& e = Object().GetEngine();
    for (AppodealInit* other : e.FindObjectsOfType<AppodealInit>(true)) {
        // An instance already marked for destruction does not count, or this one would give way to
        // an object that is about to disappear.
        if (other != this && !other->Object().IsDestroyRequested()) {
            e.Destroy(&Object());
            return;
        }
    }
    // Done before the key check, so even an instance without a key persists and makes later ones
    // remove themselves.
    e.DontDestroyOnLoad(&Object());
    if (_appKey.empty()) {
        engine::Log::Warning("[AppodealInit] App key is not set for this platform");
        return;
    }
    auto* host = e.FindSystem<engine::AdServiceHost>();
    engine::AdService* service = host ? host->Service() : nullptr;
    if (!service) return;
    service->SetVerboseLogging(true);
    service->SetTesting(false);
    service->SetAutoCache(engine::AdKind::Banner, true);
    service->SetAutoCache(engine::AdKind::Interstitial, true);
    service->SetAutoCache(engine::AdKind::RewardedVideo, true);
    // Connected before Initialize, so a prompt report is not missed.
    initializedConnection_ = service->initialized.Connect([this] { OnInitialized(); });
    engine::Log::Info("[AppodealInit] Initializing Appodeal...");
    service->Initialize(_appKey, engine::AdKind::Interstitial | engine::AdKind::Banner | engine::AdKind::RewardedVideo);
}

// The handler captures this, so it must not outlive the component.
void AppodealInit::OnDestroy() { initializedConnection_.Disconnect(); }

void AppodealInit::OnInitialized() {
    _initialized = true;
    engine::Log::Info("[AppodealInit] SDK initialized");
    auto* host = Object().GetEngine().FindSystem<engine::AdServiceHost>();
    if (engine::AdService* service = host ? host->Service() : nullptr; service && !service->IsLoaded(engine::AdKind::Banner))
        service->Cache(engine::AdKind::Banner);
}

}  // namespace game
