#pragma once
// Starts the ad service once per launch (the start-up component the game's scenes carry):
// verbose logs, testing off, automatic loading of banners, interstitials and rewarded videos,
// and the application key from the ad settings. The first one wins and survives scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class AppodealInit : public engine::Component {
public:
    bool testMode = false;  // not passed on: the service always runs with testing off
    std::string _appKey;    // set from AdSettings when the component is made
    bool _initialized = false;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    engine::Connection initializedConnection_;
};

}  // namespace game
