#pragma once
// The puppy: the first dog skill's companion. Slow and weak, with a long bite cooldown; it
// reports whom it hunts.
#include "game/abilities/BiteDog.h"

namespace game {

class DogMovementPuppy : public BiteDog {
public:
    DogMovementPuppy() {
        speed = 3;
        attackCooldown = 2;
        lifetime = 30;
        damage = 5;
    }

    void Awake() override;

protected:
    void OnTargetSearched() override;

private:
    const void* reported_ = nullptr;  // the target last reported, so a steady hunt logs once
    bool reportedNone_ = false;
};

}  // namespace game
