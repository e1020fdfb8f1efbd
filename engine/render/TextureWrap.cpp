/*
 * Cuts each axis on its own where the texture wraps, then pairs the spans of both axes into
 * pieces.
 */
#include "engine/render/TextureWrap.h"

#include <cmath>

namespace engine::render {
namespace {

struct Span {
    float a0, a1, tex0, tex1;
};

// One axis: where the texture's edge falls inside the rectangle, if anywhere.
int SplitAxis(float offset, Span out[2]) {
    const float f = offset - std::floor(offset);
    // A fraction this near 0 or 1 counts as whole, so no sliver piece is made.
    if (f <= 1e-6f || f >= 1 - 1e-6f) {
        out[0] = {0, 1, 0, 1};
        return 1;
    }
    // Offset 0.25, or -0.75, gives 0..0.75 showing 0.25..1, then 0.75..1 showing 0..0.25.
    out[0] = {0, 1 - f, f, 1};
    out[1] = {1 - f, 1, 0, f};
    return 2;
}

}  // namespace

int SplitWrapped(Vec2 offset, WrappedPiece out[4]) {
    Span xs[2], ys[2];
    const int nx = SplitAxis(offset.x, xs), ny = SplitAxis(offset.y, ys);
    int n = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            out[n++] = {xs[i].a0, xs[i].a1, ys[j].a0, ys[j].a1, xs[i].tex0, xs[i].tex1, ys[j].tex0, ys[j].tex1};
    return n;
}

}  // namespace engine::render
