/*
 * Turns an amount into text, strokes that text as seven-segment digits on a small canvas and
 * caches the sprite under the same text, so a repeated amount is not painted again.
 */
#include "game/content/DamageNumbers.h"

#include <string>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace game::content {
namespace {
using engine::Vec2;

// Seven segments per digit: a b c d e f g (top, top-right, bottom-right, bottom, bottom-left,
// top-left, middle).
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawGlyph(engine::render::PixelCanvas& c, char ch, Vec2 origin, float w, float h, float stroke) {
    const engine::Color white = engine::Color::White();
    const Vec2 tl = origin, tr{origin.x + w, origin.y}, ml{origin.x, origin.y + h / 2},
               mr{origin.x + w, origin.y + h / 2}, bl{origin.x, origin.y + h}, br{origin.x + w, origin.y + h};
    if (ch == '-') {
        c.Line(ml, mr, stroke, white);
        return;
    }
    // Past the minus sign, ch must be '0' to '9', because it indexes the table directly. For '2'
    // the mask 0x5B has bits 0, 1, 3, 4 and 6 set, so a, b, d, e and g are stroked.
    const unsigned char s = kSegments[ch - '0'];
    const Vec2 ends[7][2] = {{tl, tr}, {tr, mr}, {mr, br}, {bl, br}, {ml, bl}, {tl, ml}, {ml, mr}};
    for (int i = 0; i < 7; ++i)
        if (s & (1u << i)) c.Line(ends[i][0], ends[i][1], stroke, white);
}
}  // namespace

engine::render::Sprite DamageNumberSprite(int amount) {
    std::string text(1, '-');
    // The sign of the amount is dropped: 25 and -25 both give "-25" and share one sprite, and 0
    // gives "-0".
    text += std::to_string(amount < 0 ? -amount : amount);
    // Drawn once per number: later popups of it find it without building a recipe.
    if (engine::render::Sprite drawn = engine::render::SpriteCache::Find(std::string("popup.").append(text))) return drawn;
    const float glyphW = 9, glyphH = 16, gap = 5, stroke = 3.5f, margin = 5;
    // A glyph takes 14 pixels with its gap, so "-25" is 10 + 3 * 14 = 52 wide.
    const int width = static_cast<int>(margin * 2 + text.size() * (glyphW + gap));
    const int height = static_cast<int>(glyphH + margin * 2);
    return engine::render::SpriteCache::Get(
        {std::string("popup.").append(text), width, height, {0.5f, 0.5f}, 100, [text, glyphW, glyphH, gap, stroke, margin](engine::render::PixelCanvas& c) {
             float x = margin;
             for (char ch : text) {
                 DrawGlyph(c, ch, {x, margin}, glyphW, glyphH, stroke);
                 x += glyphW + gap;
             }
             c.Outline({0.1f, 0.05f, 0.05f, 1}, 2);
         }});
}

}  // namespace game::content
