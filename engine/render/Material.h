#pragma once
// How a renderer draws its sprite: normally (texture tinted by the renderer's colour) or as a
// flash, a solid silhouette of one colour for hit feedback. Materials are small values; a
// game component keeps its "default" and "flash" materials and swaps them.
//
// textureOffset shifts the picture inside the sprite's rectangle, in whole textures, and the
// texture repeats: an offset of (0, 0.25) shows the texture moved a quarter of its height,
// its top quarter wrapped round to the bottom. A scrolling background animates it.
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
    Vec2 textureOffset{};  // textures; the picture wraps (x to the right, y upwards)

    static Material Default() { return {}; }
    static Material Flash(Color colour = Color::White(), float strength = 1) { return {Kind::Flash, colour, strength}; }
    bool IsFlash() const { return kind == Kind::Flash; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine::render
