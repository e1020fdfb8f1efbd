/*
 * Renders a string with SDL_ttf into a sprite and hands it to a SpriteRenderer on the same object.
 * SetText leads to Rebuild, which asks RenderText for a cached or new sprite; colour goes straight
 * to the renderer and needs no new picture.
 */
#include "engine/ui/WorldText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

constexpr float kPixelsPerUnit = 100;  // the world's sprite density

render::Sprite RenderText(const std::string& text, bool bold, float height, Color outline) {
    // A height of 0.5 gives 50 pixels; tiny or negative heights are raised to 4.
    const int px = std::max(4, static_cast<int>(std::lround(height * kPixelsPerUnit)));
    std::string key = "worldtext.";
    // Bold "-12" at 50 pixels is stored as "worldtext.b50.-12".
    key.append(bold ? "b" : "r").append(std::to_string(px)).append(".").append(text);
    if (render::Sprite cached = render::SpriteCache::Find(key)) return cached;
    if (text.empty()) return {};
    TTF_Font* font = UiSystem::Get().Fonts().Get(bold, px);
    if (!font) return {};
    // Drawn in white so that the renderer's colour can tint one shared picture differently for
    // each object.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    const int margin = 3;  // room for the outline
    render::PixelCanvas canvas(rgba->w + margin * 2, rgba->h + margin * 2);
    std::vector<std::uint8_t>& out = canvas.MutablePixels();
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copies row by row because a surface's pitch may be larger than its width times four;
        // each row is shifted by the margin on both axes.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<size_t>(rgba->w) * 4,
                  out.begin() + (static_cast<size_t>(y + margin) * canvas.Width() + margin) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (outline.a > 0) canvas.Outline(outline, 2);
    render::Sprite sprite = render::Sprite::FromCanvas(key, std::move(canvas), {0.5f, 0.5f}, kPixelsPerUnit);
    render::SpriteCache::Add(key, sprite);
    return sprite;
}

}  // namespace

void WorldText::Awake() { Renderer(); }

render::SpriteRenderer* WorldText::Renderer() {
    if (!renderer_) {
        renderer_ = GetComponent<render::SpriteRenderer>();
        if (!renderer_) renderer_ = Object().AddComponent<render::SpriteRenderer>();
        renderer_->SetSortingOrder(sortingOrder);
        renderer_->SetColor(color);
    }
    return renderer_.Get();
}

void WorldText::SetText(std::string_view text) {
    // Text whose sprite could not be made is tried again on the next call. With a sprite in place,
    // a changed height, weight or outline shows only once the text changes too.
    if (text == text_ && (text.empty() || (renderer_ && renderer_->GetSprite()))) return;
    text_.assign(text);
    Rebuild();
}

void WorldText::SetColor(Color c) {
    color = c;
    if (render::SpriteRenderer* r = Renderer()) r->SetColor(c);
}

void WorldText::Rebuild() {
    if (render::SpriteRenderer* r = Renderer()) {
        r->SetSortingOrder(sortingOrder);
        r->SetSprite(RenderText(text_, bold, height, outline));
    }
}

}  // namespace engine::ui
