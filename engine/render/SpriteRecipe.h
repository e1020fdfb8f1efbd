#pragma once
// A procedural sprite: a name, a canvas size and a drawing function. The sprite cache draws
// each recipe once and keeps the result under its name.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine::render {

class PixelCanvas;

struct SpriteRecipe {
    std::string name;
    int width = 64;                 // pixels
    int height = 64;                // pixels
    Vec2 pivot{0.5f, 0.5f};         // 0..1 from the bottom-left corner
    float pixelsPerUnit = 100;      // canvas pixels per world unit
    std::function<void(PixelCanvas&)> draw;
};

}  // namespace engine::render
