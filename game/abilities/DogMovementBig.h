#pragma once
// The big dog: a bite dog a level may place (no skill summons it). It lives 10 seconds and is
// removed at once, without the disappear effect.
#include "game/abilities/BiteDog.h"

namespace game {

class DogMovementBig : public BiteDog {
public:
    DogMovementBig() {
        lifetime = 10;
        vanishWithEffect = false;
    }
};

}  // namespace game
