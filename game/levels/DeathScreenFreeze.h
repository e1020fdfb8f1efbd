#pragma once
// Freezes the level while the death screen is up: game time, physics, the sound and the
// hero's controls stop when the screen appears and come back as they were when it goes away
// (a revive), unless a button has set the clock already (a retry loading the level again).
// Sits on the death screen's own object, so its showing and hiding drive it.
#include "engine/core/Component.h"

namespace game {

class DeathScreenFreeze : public engine::Component {
public:
    float prevTimeScale = 1;  // the time scale before the freeze
    bool applied = false;     // the freeze is in force

    // Whether a death screen holds the level frozen (the pause menu stays shut then).
    static bool AnyApplied();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetHeroControls(bool on);
};

}  // namespace game
