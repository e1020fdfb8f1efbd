/*
 * Looks around the armed shot and sets off the inherited Burst at the first honey target found,
 * once however many are near.
 */
#include "game/abilities/HoneyShotBullet.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/HoneyBullet.h"

namespace game {

void HoneyShotBullet::WhileArmed() {
    engine::Physics2D::OverlapCircleAll(GetTransform().Position().xy(), damageRadius, HoneyTargetLayers(), near_);
    for (engine::Collider2D* c : near_) {
        if (IsHoneyTarget(*c)) {
            Burst();
            return;
        }
    }
}

}  // namespace game
