#pragma once
// The intro comic's four painted pages: the peaceful meadow, the hive queen's swarm rising,
// the hero waking with its power, and the hero facing the swarm.
#include "engine/render/PixelCanvas.h"

namespace game::content {

inline constexpr int kComicPageCount = 4;

// Paints page `page` (0 ... 3) at width x height pixels.
engine::render::PixelCanvas PaintComicPage(int page, int width, int height);

}  // namespace game::content
