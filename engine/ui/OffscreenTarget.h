#pragma once
// An off-screen software renderer of a given size for drawing the UI without a window
// (tests, sample images). While it lives the UiSystem draws into it; it can be cleared to a
// colour and written as a PNG.
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::ui {

class UiSystem;

class OffscreenTarget {
public:
    OffscreenTarget(UiSystem& system, int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Valid() const { return renderer_ != nullptr; }
    void Clear(Color color);
    // Clears, lays out and draws every canvas.
    void DrawFrame(Color background);
    bool SavePng(const std::string& path) const;
    // 0xRRGGBBAA of one pixel.
    unsigned ReadPixel(int x, int y) const;
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    UiSystem& system_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::ui
