#pragma once
// The look of the test arena's own pieces: the ground's tile size (the grounds themselves are
// the themes of GroundThemes.h) and the simple insects that chase the hero.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game::content {

inline constexpr float kGroundTileSize = 2;    // world units per ground tile
inline constexpr int kGroundTileVariants = 3;

// A small red mite seen from above, facing right, with its drop shadow baked in.
engine::render::Sprite ChaserSprite();
inline constexpr engine::Color kChaserTrailColor{0.95f, 0.45f, 0.35f, 0.45f};
inline constexpr engine::Color kArenaBackground{0.16f, 0.2f, 0.15f, 1};

}  // namespace game::content
