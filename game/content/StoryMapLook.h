#pragma once
// The story map's painted picture: one stretch of land per level along a winding road, each
// in its level's theme (the meadow, the pond, the forests, the orchard, the desert, the
// snowfield, the lagoon, the rocky pass, the mushroom grove, the dunes, the night forest and
// the hive at the road's end), framed by the sea.
#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/PixelCanvas.h"

namespace game::content {

inline constexpr int kStoryMapLevels = 13;
// Where each level's marker sits, as fractions of the picture (x right, y down).
extern const std::array<engine::Vec2, kStoryMapLevels> kStoryMapMarkers;
// The sea around the map, also the colour beyond the picture on wide screens.
inline constexpr engine::Color kStoryMapSea{0.13f, 0.29f, 0.38f, 1};

// Paints the picture at width x height pixels.
engine::render::PixelCanvas PaintStoryMap(int width, int height);

}  // namespace game::content
