// A level description read from any bytes: no crash; what it accepts is in range.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/levels/LevelBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const auto level = game::LevelBuilder::Parse(fuzz::Text(data, size), 1, "levels/level01.json");
    if (!level) return 0;
    if (!std::isfinite(level->levelDuration) || level->levelDuration <= 0) fuzz::Broken("a level without an end");
    for (const auto& s : level->spawners)
        if (s.maxEnemies < 0 || !std::isfinite(s.spawnInterval) || s.spawnInterval <= 0)
            fuzz::Broken("a spawner out of range");
    return 0;
}
