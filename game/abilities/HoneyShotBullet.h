#pragma once
// The gun's honey shot: the turret bullet's straight flight, but it splashes as soon as an
// enemy or boss is within damageRadius (it needs no body or collider of its own).
#include <vector>

#include "game/abilities/HoneyTurretBullet.h"

namespace game {

class HoneyShotBullet : public HoneyStraightShot {
public:
    // The gun hands a unit direction; it is kept as given.
    void Initialize(engine::Vec2 direction) { Launch(direction); }

protected:
    void WhileArmed() override;

private:
    std::vector<engine::Collider2D*> near_;
};

}  // namespace game
