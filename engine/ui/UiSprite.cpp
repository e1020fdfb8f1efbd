/*
 * Holds a picture's pixels in an SDL surface that the sprite owns, whatever source they come from.
 * The factories end in the private constructor, which hands out a fresh id; the painter uses that
 * id as the key for its texture. A picture made from a world sprite starts with its size alone,
 * and Surface() copies the pixels on the first request.
 */
#include "engine/ui/UiSprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
namespace {
// Ids count up from 1 and are not reused, so a new sprite cannot match the cached texture of a
// destroyed one, as could happen with addresses as keys.
std::atomic<std::uint64_t> gNextSpriteId{1};
}

// Takes over the surface, which the destructor frees. A null surface leaves the size at 0 for
// FromRenderSprite to fill in.
UiSprite::UiSprite(SDL_Surface* surface) : surface_(surface), id_(gNextSpriteId++) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

UiSprite::~UiSprite() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<UiSprite> UiSprite::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The original is freed whether or not the conversion worked, so the caller must not touch
        // it after this call, even when the result is null.
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    return std::shared_ptr<UiSprite>(new UiSprite(rgba));
}

std::shared_ptr<UiSprite> UiSprite::FromPixels(int width, int height, const std::uint32_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = rgba[y * width + x];
            // Writes single bytes because RGBA32 means R, G, B, A in memory order on any machine.
            // 0xFF800040 becomes 255, 128, 0, 64.
            row[x * 4 + 0] = static_cast<std::uint8_t>(p >> 24);
            row[x * 4 + 1] = static_cast<std::uint8_t>(p >> 16);
            row[x * 4 + 2] = static_cast<std::uint8_t>(p >> 8);
            row[x * 4 + 3] = static_cast<std::uint8_t>(p);
        }
    }
    return std::shared_ptr<UiSprite>(new UiSprite(s));
}

std::shared_ptr<UiSprite> UiSprite::FromRgbaBytes(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Copies row by row because the surface may pad its rows: pitch can exceed width * 4.
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba + static_cast<size_t>(y) * width * 4,
                   static_cast<size_t>(width) * 4);
    return std::shared_ptr<UiSprite>(new UiSprite(s));
}

std::shared_ptr<UiSprite> UiSprite::FromRenderSprite(const render::Sprite& sprite) {
    if (!sprite.Valid()) return nullptr;
    std::shared_ptr<UiSprite> ui(new UiSprite(nullptr));
    ui->width_ = sprite.PixelWidth();
    ui->height_ = sprite.PixelHeight();
    // Keeps its own copy of the world sprite, so the caller's may go away before the pixels are
    // needed. Layout can already use the size.
    ui->source_ = std::make_unique<render::Sprite>(sprite);
    return ui;
}

// Const for callers, though the first call on a world sprite's picture fills in the surface and
// drops the source. The sprite keeps ownership of the result, which may be null.
SDL_Surface* UiSprite::Surface() const {
    if (source_) {
        // The copy is taken before the source goes: it may be the picture's last holder.
        const render::PixelCanvas* pixels = source_->Pixels();
        // The temporary takes our null surface in exchange and frees nothing when it ends. If the
        // copy fails, the source is dropped all the same, so later calls return null without
        // trying again.
        if (auto copy = FromRgbaBytes(pixels->Width(), pixels->Height(), pixels->Pixels().data())) std::swap(surface_, copy->surface_);
        source_.reset();
    }
    return surface_;
}

std::shared_ptr<UiSprite> UiSprite::FromFile(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Warning("Could not read the image " + path);
        return nullptr;
    }
    // FromSurface takes over the loaded surface, so nothing is freed here.
    return FromSurface(s);
}

}  // namespace engine::ui
