#pragma once
// Owns the engine's ad service and brings its reports onto the main loop: at the start of
// every frame the service ticks on real time and its queued reports are raised.
//
//   auto& ads = engine.GetOrCreateSystem<engine::AdServiceHost>();
//   ads.Install(std::make_unique<engine::SimulatedAdService>(engine::SimulatedAdService::Mode::Ready));
//   ads.Service()->initialized.Connect(...);
//
// Without an installed service Service() is null: the game treats ads as unavailable.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"

namespace engine {

class AdServiceHost : public EngineSystem {
public:
    void Install(std::unique_ptr<AdService> service) { service_ = std::move(service); }
    AdService* Service() const { return service_.get(); }

    void BeginFrame() override;

private:
    std::unique_ptr<AdService> service_;
};

}  // namespace engine
