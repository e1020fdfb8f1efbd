/*
 * Owns an SDL surface and a software renderer that paints into its memory, and points the UiSystem
 * at that renderer from construction to destruction. DrawFrame clears, draws and presents; SavePng
 * and ReadPixel then read the surface itself, so they come after a frame. If creation fails
 * renderer_ stays null and Clear does nothing.
 */
#include "engine/ui/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

OffscreenTarget::OffscreenTarget(UiSystem& system, int width, int height) : system_(system) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Warning(std::string("Could not make an off-screen renderer: ") + SDL_GetError());
        return;
    }
    system_.SetRenderTarget(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) {
        // The UI's textures belong to this renderer: they go first.
        system_.SetRenderTarget(nullptr);
        // The renderer draws into surface_, so it has to go before the surface is freed.
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Clear(Color c) {
    if (!renderer_) return;
    // Rounds to the nearest byte after clamping: 0.5 gives 127.5 + 0.5, cut to 128.
    auto b = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, b(c.r), b(c.g), b(c.b), b(c.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void OffscreenTarget::DrawFrame(Color background) {
    Clear(background);
    system_.DrawCanvases();
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!surface_) return false;
    bool ok = IMG_SavePNG(surface_, path.c_str()) == 0;
    if (!ok) Log::Error("Could not write " + path);
    return ok;
}

unsigned OffscreenTarget::ReadPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows lie pitch bytes apart, which can be more than w * 4; RGBA32 keeps the bytes in R, G, B,
    // A order on any endianness.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return (static_cast<unsigned>(p[0]) << 24) | (static_cast<unsigned>(p[1]) << 16) | (static_cast<unsigned>(p[2]) << 8) | p[3];
}

}  // namespace engine::ui
