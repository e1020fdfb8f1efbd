/*
 * Runs the grab as a chain of three timed objects, each creating the next at its own position and
 * carrying its own removal timer. With the default delays, the hero steps in at 0, the grabber
 * rises at 0.6 seconds, the crack goes at 1, the claws strike at 1.1 and the grabber is gone at
 * 2.6.
 */
#include "game/enemies/Grabber.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/HazardSupport.h"

namespace game {

bool GrabberTrigger::IsCoolingDown() const { return engine::Time::timeAsDouble() < readyAt_; }

void GrabberTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!hazards::IsHero(other) || IsCoolingDown()) return;
    // The cooldown starts with the entry, even when no effect template is set.
    readyAt_ = engine::Time::timeAsDouble() + cooldown;
    if (grabberAppearEffect) engine::Instantiate(grabberAppearEffect, GetTransform().Position());
}

void GrabberAppearEffect::Start() {
    engine::Destroy(&Object(), destroyDelay);
    // Must come before destroyDelay runs out, since this object makes the call. Invoke finds the
    // method by the name listed in Call.
    Invoke("SpawnGrabber", spawnDelay);
}

void GrabberAppearEffect::SpawnGrabber() {
    if (!grabberPrefab) {
        engine::Log::Warning("GrabberAppearEffect: no grabber template.");
        return;
    }
    engine::Instantiate(grabberPrefab, GetTransform().Position());
}

void Grabber::Start() {
    if (!GetComponent<engine::render::Animator>()) engine::Log::Error("Grabber: no animator.");
    engine::Destroy(&Object(), lifetime);
    Invoke("DealDamage", strikeDelay);
}

void Grabber::DealDamage() {
    const engine::Vec3 p = GetTransform().Position();
    // The hero's position is tested only now, so stepping out before the strike avoids the damage.
    hazards::HurtHeroesInCircle({p.x, p.y + damageRadiusYOffset}, damageRadius, damage, &Object());
}

}  // namespace game
