/*
 * Draws a label from a cached texture, rebuilding it when the text, pixel size, weight, wrap
 * width, alignment or painter epoch changes. Measure breaks the text into lines and keeps them in
 * one of two slots; Draw renders the lines of the current slot in white onto one canvas and hands
 * it to the painter. Colour, alpha and shadow are applied when the texture is drawn, which is why
 * they are absent from the cache key.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Text::~Text() { ReleaseTexture(); }

void Text::ReleaseTexture() {
    // The epoch goes along with the slot, so the painter is told which generation of textures the
    // number belongs to.
    if (painter_ && textureSlot_ >= 0) painter_->ReleaseTexture(textureSlot_, textureEpoch_);
    textureSlot_ = -1;
}

Text::Text() {
    raycastTarget = false;
    // Room for a card's description and its lines from the start: a label whose text changes
    // (a level-up card shown for the first time, a counter) lays out without growing them.
    constexpr size_t kTextRoom = 128, kLineRoom = 8;
    text_.reserve(kTextRoom);
    for (Measurement& m : measurements_) {
        m.key.text.reserve(kTextRoom);
        m.lines.reserve(kLineRoom);
    }
}

FontLibrary::Block Text::Measure(int pixelSize, int wrapWidth, bool widthQuery) {
    const int slot = wrapWidth == 0 ? 0 : 1;
    // Set even on a cache hit, since Draw reads its lines through current_. A width query must
    // leave it alone, or the wrapped label would be drawn from unwrapped lines.
    if (!widthQuery) current_ = slot;
    Measurement& m = measurements_[slot];
    if (m.key.Matches(text_, pixelSize, bold, wrapWidth)) return m.block;
    UiSystem* sys = System() ? System() : UiSystem::Current();
    // The key is left as it was, so the next call tries again instead of taking an empty block for
    // a cached answer.
    if (!sys) return {};
    m.block = sys->Fonts().BreakLines(bold, pixelSize, text_, wrapWidth, m.lines);
    // In place, so the key's text keeps its room from one change to the next.
    m.key.text.assign(text_);
    m.key.pixelSize = pixelSize;
    m.key.bold = bold;
    m.key.wrapWidth = wrapWidth;
    return m.block;
}

float Text::PreferredWidth() {
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    return static_cast<float>(Measure(px, 0, /*widthQuery=*/true).width);
}

float Text::PreferredHeight(float wrapWidth) {
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    // Zero means unwrapped to Measure. Rounding down keeps lines from being broken for a width
    // slightly larger than the real one.
    int wrapPx = wrap && wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth)) : 0;
    return static_cast<float>(Measure(px, wrapPx).height);
}

void Text::Draw(UiPainter& painter, const DrawContext& ctx) {
    if (text_.empty() || ctx.screenRect.w <= 0) return;
    UiSystem* sys = System() ? System() : UiSystem::Current();
    if (!sys || !painter.Renderer()) return;
    painter_ = &painter;
    const Rect& r = ctx.screenRect;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * ctx.scaleFactor)));
    int wrapPx = wrap ? std::max(1, static_cast<int>(std::floor(r.w))) : 0;

    bool fresh = textureSlot_ >= 0 && textureEpoch_ == painter.Epoch() && drawnKey_.Matches(text_, px, bold, wrapPx) &&
                 drawnAlignment_ == alignment;
    if (!fresh) {
        // The size asked for, before any shrinking. It goes into drawnKey_, because the next frame
        // compares with this size; storing the shrunk one would rebuild a shrunken label every
        // frame.
        const int wantPx = px;
        int minPx = std::max(1, static_cast<int>(std::lround(minFontSize * ctx.scaleFactor)));
        FontLibrary::Block block = Measure(px, wrapPx);
        // Shrinks by about a twelfth each round, at least one pixel, so the loop ends at minPx at
        // the latest: 40 goes to 37, then 34. The half pixel of slack keeps rounding from causing
        // another round.
        while (bestFit && px > minPx && (block.height > r.h + 0.5f || block.width > r.w + 0.5f)) {
            px = std::max(minPx, px - std::max(1, px / 12));
            block = Measure(px, wrapPx);
        }
        // Released before the steps that can fail. An early return then leaves slot -1, so the
        // next frame tries again.
        ReleaseTexture();
        TTF_Font* font = sys->Fonts().Get(bold, px);
        if (!font) return;
        int w = std::max(1, block.width), h = std::max(1, block.height);
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!canvas) return;
        SDL_FillRect(canvas, nullptr, 0);
        float ax = AnchorFraction(alignment).x;
        std::string line;
        // Taken after the shrink loop, whose last Measure call filled these lines for the final
        // px.
        const auto& lines = measurements_[current_].lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto& l = lines[i];
            // An empty line has nothing to render but keeps its height, since the row comes from
            // i.
            if (l.length == 0) continue;
            line.assign(text_, l.start, l.length);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue;
            // Lines never overlap, so their pixels are copied as they are (no dark fringes).
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{static_cast<int>(std::lround((w - l.width) * ax)), static_cast<int>(i) * block.lineSkip, s->w, s->h};
            SDL_BlitSurface(s, nullptr, canvas, &dst);
            SDL_FreeSurface(s);
        }
        textureSlot_ = painter.StoreTexture(canvas);
        SDL_FreeSurface(canvas);
        textureEpoch_ = painter.Epoch();
        textureW_ = w;
        textureH_ = h;
        drawnKey_.text.assign(text_);
        drawnKey_.pixelSize = wantPx;
        drawnKey_.bold = bold;
        drawnKey_.wrapWidth = wrapPx;
        drawnAlignment_ = alignment;
        renderedPixelSize_ = px;
    }
    Vec2 a = AnchorFraction(alignment);
    // Whole pixels keep the texture unscaled and unblurred. A texture larger than the rectangle
    // gets a negative offset and sticks out according to its alignment.
    Rect dst{std::round(r.x + (r.w - static_cast<float>(textureW_)) * a.x), std::round(r.y + (r.h - static_cast<float>(textureH_)) * a.y),
             static_cast<float>(textureW_), static_cast<float>(textureH_)};
    if (shadow) {
        Color sc = shadowColor;
        // Multiplied by the text's own alpha, so the shadow fades with it: 0.55 at half alpha
        // becomes 0.275.
        sc.a *= DrawColor(ctx.alpha).a;
        Rect s = dst;
        s.x += std::round(shadowOffset.x * ctx.scaleFactor);
        s.y += std::round(shadowOffset.y * ctx.scaleFactor);
        painter.DrawTexture(textureSlot_, s, sc);
    }
    painter.DrawTexture(textureSlot_, dst, DrawColor(ctx.alpha));
}

}  // namespace engine::ui
