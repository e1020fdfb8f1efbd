#pragma once
// How a renderer draws its sprite: normally (texture tinted by the renderer's colour) or as a
// flash, a solid silhouette of one colour for hit feedback. Materials are small values; a
// game component keeps its "default" and "flash" materials and swaps them.
#include <string>

#include "engine/core/Math.h"

namespace engine::render {

struct Material {
    enum class Kind { Normal, Flash };
    Kind kind = Kind::Normal;
    Color flashColor = Color::White();  // flash only; its alpha multiplies the renderer's alpha
    // Flash only: 1 draws the silhouette alone; below 1 the sprite shows under a silhouette of
    // that opacity (a softer flash for players who ask for one).
    float strength = 1;

    static Material Default() { return {}; }
    static Material Flash(Color colour = Color::White(), float strength = 1) { return {Kind::Flash, colour, strength}; }
    bool IsFlash() const { return kind == Kind::Flash; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine::render
