/*
 * Paints a small insect with drawing calls and hands it out as a sprite through the sprite cache,
 * with DrawMite as the recipe's painter.
 */
#include "game/content/ArenaLook.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::render::Paint;
using engine::render::PixelCanvas;
using engine::render::Sprite;
using engine::render::SpriteCache;
using engine::render::SpriteRecipe;

void DrawMite(PixelCanvas& c) {
    // Seen from above, facing right: six legs, a round abdomen, a head with two eyes.
    const Color leg{0.25f, 0.06f, 0.05f, 1};
    // The legs are drawn first so that the abdomen, which spans y 22 to 54, covers their roots at
    // 34 and 42 and leaves the feet at 15 and 61 showing.
    for (float x : {30.0f, 40.0f, 50.0f}) {
        const std::array<Vec2, 3> up = {Vec2{x, 34}, Vec2{x - 4, 20}, Vec2{x - 9, 15}};
        const std::array<Vec2, 3> down = {Vec2{x, 42}, Vec2{x - 4, 56}, Vec2{x - 9, 61}};
        c.Polyline(up, 3, leg);
        c.Polyline(down, 3, leg);
    }
    c.FillEllipse({36, 38}, {20, 16}, Paint::Radial({31, 32}, 24, Color{0.95f, 0.32f, 0.25f, 1}, Color{0.62f, 0.1f, 0.08f, 1}));
    c.Line({20, 38}, {50, 38}, 1.6f, Color{0.45f, 0.06f, 0.05f, 0.8f});  // the wing seam
    c.FillCircle({57, 38}, 9, Color{0.3f, 0.07f, 0.06f, 1});
    c.FillCircle({60, 34}, 3.2f, Color::White());
    c.FillCircle({60, 42}, 3.2f, Color::White());
    c.FillCircle({61.2f, 34}, 1.7f, Color{0.05f, 0.05f, 0.05f, 1});
    c.FillCircle({61.2f, 42}, 1.7f, Color{0.05f, 0.05f, 0.05f, 1});
    c.FillEllipse({30, 32}, {6, 3}, Color{1, 0.7f, 0.65f, 0.55f}, -10);
    // The outline has to come before the shadow, or it would be traced around the shadow too.
    c.Outline(Color{0.12f, 0.03f, 0.03f, 1}, 2.5f);
    c.DropShadow({2, 6}, 4, Color{0, 0, 0, 0.4f});
}

}  // namespace

Sprite ChaserSprite() {
    // DrawMite's coordinates are fixed for this 80 by 80 canvas, so a new size means moving its
    // shapes.
    return SpriteCache::Get(SpriteRecipe{"arena.mite", 80, 80, {0.5f, 0.5f}, 110, DrawMite});
}

}  // namespace game::content
