#pragma once
// What the AoE ring and the mint wave launchers share: while the launcher's skill is active
// it counts its period down in game time and, at 0, creates its effect at the shot point
// with the shot point's rotation. Taking the skill restarts the count, so the first pulse
// comes one full period after the skill was taken, not at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlayerStatsSingleton;
class Skill;

class PulseLauncher : public engine::Component {
public:
    engine::ObjectTemplate effectPrefab;       // the ring or the wave
    engine::Ref<engine::SceneObject> shotPoint;  // none: the launcher's own object
    float timeBtwShots = 0;                     // seconds left until the next pulse
    float startTimeBtwShots = 3;                // seconds of game time between pulses

    void ResetCooldown() { timeBtwShots = startTimeBtwShots; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { skillConnection_.Disconnect(); }

protected:
    // The skill that switches this launcher on, and the store event raised when it changes.
    virtual Skill* PulseSkill(const PlayerStatsSingleton& store) const = 0;
    virtual engine::Event<>& PulseSkillChanged(PlayerStatsSingleton& store) const = 0;
    // Creates the effect once (the launcher's named operation).
    void Pulse();

private:
    engine::Connection skillConnection_;
};

}  // namespace game
