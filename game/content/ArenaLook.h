#pragma once
// The look of the test arena (and the meadow ground the levels share): a muted tiled ground,
// a hedge of rounded stones along the border, and the simple insects that chase the hero.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game::content {

inline constexpr float kGroundTileSize = 2;    // world units per ground tile
inline constexpr int kGroundTileVariants = 3;

// Meadow ground tile `variant` (0..kGroundTileVariants-1): muted greens with faint tufts and
// pebbles, seamless at the edges.
engine::render::Sprite GroundTileSprite(int variant);
// One rounded stone of the border wall, about one unit wide.
engine::render::Sprite BorderStoneSprite(int variant);
// A small red mite seen from above, facing right, with its drop shadow baked in.
engine::render::Sprite ChaserSprite();
inline constexpr engine::Color kChaserTrailColor{0.95f, 0.45f, 0.35f, 0.45f};
inline constexpr engine::Color kArenaBackground{0.16f, 0.2f, 0.15f, 1};

}  // namespace game::content
