#pragma once
// Drawing a texture shifted by an offset that wraps, with a renderer that cannot repeat a
// texture: the rectangle is cut where the texture wraps, into at most four pieces, each of
// which maps one unbroken part of the texture.
//
// Coordinates: s runs from the rectangle's left (0) to its right (1), t from its bottom (0) to
// its top (1); the point (s, t) shows the texture at (s + offset.x, t + offset.y), wrapped into
// 0..1, with the texture's v also from the bottom.
#include "engine/core/Math.h"

namespace engine::render {

struct WrappedPiece {
    float s0, s1, t0, t1;  // the part of the rectangle
    float u0, u1, v0, v1;  // the part of the texture it shows
};

// Fills out[0..n) and returns n (1, 2 or 4).
int SplitWrapped(Vec2 offset, WrappedPiece out[4]);

}  // namespace engine::render
