#pragma once
// The spirit dog (gemini, beside an adult dog): dashes at the nearest enemy, runs on through
// it for extraRunTime seconds, rests idleTimer seconds and hunts again. Its run clip's hit
// frame calls PerformAttack, which strikes everything within attackRange of it, without a
// cooldown.
#include <string_view>
#include <vector>

#include "game/abilities/DogBase.h"

namespace game {

class SpiritDogMovement : public DogBase {
public:
    SpiritDogMovement() { lifetime = 50; }

    float extraRunTime = 1;  // seconds of running on past the target
    float idleTimer = 1;     // seconds of rest after the run-on

    bool hasReachedTarget = false;
    engine::Vec2 extraRunDirection{};
    float extraRunTimer = 0;
    bool isIdle = false;
    float idleDuration = 0;

    void Update() override;
    void PerformAttack();
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"PerformAttack", &SpiritDogMovement::PerformAttack}});
    }

private:
    std::vector<engine::Collider2D*> strikeScratch_;
};

}  // namespace game
