/*
 * Builds the ad objects in an order that matters: the service is installed first because
 * AdsManager and AppodealInit look it up in Awake.
 */
#include "game/meta/AdsSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdServiceHost.h"
#include "engine/platform/SimulatedAdService.h"
#include "game/meta/AdSettings.h"
#include "game/meta/AdsManager.h"
#include "game/meta/AppodealInit.h"

namespace game {

void InstallAds(engine::Engine& engine, std::string_view mode) {
    auto& host = engine.GetOrCreateSystem<engine::AdServiceHost>();
    if (auto parsed = engine::SimulatedAdService::ParseMode(mode))
        host.Install(std::make_unique<engine::SimulatedAdService>(*parsed));

    // AppodealInit's Awake reads _appKey, so the key must be set before that Awake runs; both
    // components are built inside this scope.
    engine::Engine::ConstructionScope building(engine);
    engine::SceneObject* ads = engine.CreateObject("Ads");
    ads->AddComponent<AdsManager>();
    ads->AddComponent<AppodealInit>()->_appKey = AdSettings::Load().appKeyAndroid;
}

}  // namespace game
