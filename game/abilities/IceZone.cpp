/*
 * Reports to the hero's PlayerMovement when a "Player" collider enters or leaves this trigger. The
 * zone passes itself both times, and the search includes parents, so the collider may sit on a
 * child.
 */
#include "game/abilities/IceZone.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerMovement.h"

namespace game {

void IceZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* move = other.Object().GetComponentInParent<PlayerMovement>()) move->StartSliding(*this);
}

void IceZone::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* move = other.Object().GetComponentInParent<PlayerMovement>()) move->StopSliding(*this);
}

}  // namespace game
