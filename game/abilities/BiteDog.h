#pragma once
// The dogs that bite (puppy, teen, adult, big, demon). Each frame: the nearest enemy is its
// target; once its cooldown is over it runs at the target, or, in reach (the distance to the
// target's position plus attackRangeOffset), stands and plays the bite ("IsAttacking"),
// whose hit frame calls PerformAttack. While cooling down it stands still. A bite whose
// target left the reach during the animation deals nothing, and the dog may bite again at
// once.
#include <string_view>

#include "game/abilities/DogBase.h"

namespace game {

class BiteDog : public DogBase {
public:
    float attackCooldown = 1;  // seconds between bites
    float lastAttackTime = 0;  // game time of the last bite; a new dog may bite at once

    void Awake() override;
    void Update() override;
    bool Call(std::string_view op) override { return CallByName(this, op, {{"PerformAttack", &BiteDog::PerformAttack}}); }

    // The bite's hit frame.
    void PerformAttack();

protected:
    // After the target search, every frame the dog is alive (the shots of some kinds).
    virtual void AfterTargetSearch() {}
    // The demon dog keeps its pose while cooling down.
    bool holdPoseWhileCooling_ = false;
    // The bite of a target that is neither kind of enemy logs a warning (not the demon's).
    bool warnOnStrayBite_ = true;

    bool TargetInReach() const;
    // The nearest enemy was searched (the puppy reports it).
    virtual void OnTargetSearched() {}
};

}  // namespace game
