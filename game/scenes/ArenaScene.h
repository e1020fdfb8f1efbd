#pragma once
// "Arena": the endless test field used by benchmarks and soak runs. A 24 x 14 unit meadow
// walled by stones, the hero in the middle with the camera following it inside the walls,
// the touch controls, and `--enemies N` insects (default kDefaultArenaEnemies) that chase
// the hero and jostle each other. Nothing in it allocates per frame once it is built.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace game::scenes {

inline constexpr engine::Vec2 kArenaHalfSize{12, 7};  // world units
inline constexpr int kDefaultArenaEnemies = 24;

void BuildArenaScene(engine::Engine& engine);

}  // namespace game::scenes
