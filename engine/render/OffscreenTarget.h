#pragma once
// A picture drawn without a window: an SDL software renderer onto a memory surface. Tests read
// its pixels; tools save it as a PNG. Hand Renderer() to RenderSystem::SetTarget, and set the
// target back to null before this goes away.
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::render {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Valid() const { return renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::render
