// The enemy kinds table read from any bytes: no crash; every kind it keeps is in range.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/enemies/EnemyKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const game::EnemyKindTable table = game::ParseEnemyKinds(fuzz::Text(data, size));
    for (const game::EnemyKind& k : table.kinds)
        if (k.health < 1 || !std::isfinite(k.moveSpeed) || k.moveSpeed <= 0 || !std::isfinite(k.mass))
            fuzz::Broken("a kind out of range was kept");
    return 0;
}
