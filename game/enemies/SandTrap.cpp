/*
 * Deals periodic damage through one looping routine whose handle doubles as the state: while it
 * runs the hero is being bitten, so entering starts it and leaving stops it.
 */
#include "game/enemies/SandTrap.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/HazardSupport.h"
#include "game/player/PlayerHealth.h"

namespace game {

void SandTrap::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!hazards::IsHero(other) || routine_.IsRunning()) return;
    engine::SceneObject& hero = other.Object();
    if (!hero.GetComponent<PlayerHealth>()) return;
    routine_ = StartRoutine(Bite(&hero));
}

void SandTrap::OnTriggerExit2D(engine::Collider2D& other) {
    if (!hazards::IsHero(other) || !routine_.IsRunning()) return;
    StopRoutine(routine_);
    routine_ = {};
}

engine::Routine SandTrap::Bite(engine::Ref<engine::SceneObject> hero) {
    for (;;) {
        co_await engine::Wait(damageInterval);
        // Looked up again after each wait, since the hero may have been removed during it.
        engine::SceneObject* h = hero.Get();
        if (!h) co_return;  // the hero is gone: nothing left to bite
        hazards::HurtHero(*h, damageAmount, &Object());
    }
}

}  // namespace game
