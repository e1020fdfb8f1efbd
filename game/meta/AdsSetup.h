#pragma once
// Brings up ads for a launch: installs the ad service on the engine (the desktop's simulated
// one, in the given mode) and creates the persistent "Ads" object with the ads manager and the
// service's start-up component, keyed from the ad settings.
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// mode: "ready", "not-ready", "not-loaded", "fail" or "close"; anything else installs no
// service (every reward is then free).
void InstallAds(engine::Engine& engine, std::string_view mode);

}  // namespace game
