/*
 * Pairs a memory surface with a software renderer that draws into it, so results can be read back
 * or saved without a window.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine::render {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also reached when the surface itself failed; Valid() then stays false.
    if (!renderer_) Log::Error(std::string("Could not make an off-screen target: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) {
        // Textures made for this renderer die with it; forget them first.
        Sprite::ReleaseNativeTextures();
        SDL_DestroyRenderer(renderer_);
    }
    // Freed last, because the renderer draws into this surface.
    if (surface_) SDL_FreeSurface(surface_);
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows are `pitch` bytes apart, which may exceed width * 4; RGBA32 stores bytes as R, G, B, A
    // on any byte order.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const Uint8* p = row + static_cast<ptrdiff_t>(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace engine::render
