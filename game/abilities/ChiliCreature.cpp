/*
 * Patrols between two x bounds, moving first and then mirroring the sprite at the turn.
 */
#include "game/abilities/ChiliCreature.h"

#include "engine/core/SceneObject.h"

namespace game {

void ChiliCreature::Flip() {
    engine::Vec3 s = GetTransform().LocalScale();
    s.x = -s.x;
    GetTransform().SetLocalScale(s);
}

void ChiliCreature::Move(float dt) {
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.Position();
    p.x += (movingRight ? moveSpeed : -moveSpeed) * dt;
    t.SetPosition(p);
    // Only the bound ahead is tested, so overshooting maxX flips the creature once, not again on
    // the way back.
    if (movingRight && p.x >= maxX) {
        Flip();
        movingRight = false;
    } else if (!movingRight && p.x <= minX) {
        Flip();
        movingRight = true;
    }
}

}  // namespace game
