#pragma once
// "Arena": the endless test field used by benchmarks and soak runs. A 24 x 14 unit meadow
// walled by stones, the hero in the middle with the camera following it inside the walls,
// the touch controls, and insects that chase the hero and jostle each other. Nothing in it
// allocates per frame once it is built.
//
// Without `--enemies` the three spawners ramp up to kDefaultArenaEnemies. With `--enemies N`
// it is a horde: N insects of the real templates stand in the field before the first frame,
// the field grows with N so each keeps about kArenaGroundPerEnemy of ground, the camera
// backs off for big crowds, the spawners top up what the hero kills, and the hero cannot die.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace game::scenes {

inline constexpr engine::Vec2 kArenaHalfSize{12, 7};  // world units
inline constexpr int kDefaultArenaEnemies = 24;
inline constexpr float kArenaGroundPerEnemy = 1.6f;    // square world units per insect of a horde

// The walled field's half size for a crowd of N: the meadow's own up to about 210 insects,
// then the same shape grown with the crowd.
engine::Vec2 ArenaHalfSize(int enemies);
// The camera's half height for a crowd of N: the game's own up to 300 insects, then wider,
// at most twice, so the ring of insects around the hero stays in view.
float ArenaViewSize(int enemies);

void BuildArenaScene(engine::Engine& engine);

}  // namespace game::scenes
