#pragma once
// The grounds the fields are laid on: each story level names one ("meadow", "pond", "hive"...),
// and each theme paints its own tiles and its own border, so a level reads at a glance before
// a single insect arrives. A theme is a palette and a few choices of what grows on it.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game::content {

struct GroundTheme {
    enum class Surface { Grass, Water, Sand, Snow, Gravel, Moss, Wax };
    // What lies scattered on the surface.
    enum class Scatter { None, Flowers, Petals, Leaves, Fireflies, LilyPads, Mushrooms, Pebbles };
    enum class Border { Stones, Reeds, Ice, Sandstone, WaxLumps, Mushrooms };

    const char* name;
    Surface surface;
    Scatter scatter;
    Border border;
    engine::Color base, light, dark;  // the surface's main colour and its two shades
    engine::Color detail;             // blades, ripples, strata, cell walls
    engine::Color background;         // beyond the ground's margin
    // Tiles are mirrored at random to break up the repetition, except where the pattern is a
    // grid that mirroring would break at the tiles' edges (the hive's cells).
    bool mirrorTiles = true;
};

// The theme of this name; an unknown name is reported and gives the meadow.
const GroundTheme& FindGroundTheme(std::string_view name);
const GroundTheme& MeadowTheme();

// Ground tile `variant` (any integer; kGroundTileVariants distinct pictures), seamless at the edges.
engine::render::Sprite GroundTileSprite(const GroundTheme& theme, int variant);
// One piece of the theme's border wall, about one unit wide (four variants).
engine::render::Sprite BorderPieceSprite(const GroundTheme& theme, int variant);

}  // namespace game::content
