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

    static Material Default() { return {}; }
    static Material Flash(Color colour = Color::White()) { return {Kind::Flash, colour}; }
    bool IsFlash() const { return kind == Kind::Flash; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine::render
