#pragma once
// The second way to start the ad service: when its scene begins, with the ad kinds chosen by
// its switches and testing as set. A scene carries this or AppodealInit, not both.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class AppodealBootstrap : public engine::Component {
public:
    std::string appKeyAndroid;  // set from AdSettings when the component is made
    std::string appKeyIOS;      // never used
    bool testMode = true;
    bool useBanner = true;
    bool useInterstitial = true;
    bool useRewarded = true;
    bool useMrec = false;
    bool _initialized = false;

    void Start() override;

private:
    void OnInitialized();
    engine::Connection initializedConnection_;
};

}  // namespace game
