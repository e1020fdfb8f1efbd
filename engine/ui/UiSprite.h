#pragma once
// A picture an Image can show: RGBA pixels kept in memory, made into a texture of the
// current renderer on first draw (never in headless runs).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine::render {
class Sprite;
}

namespace engine::ui {

class UiSprite {
public:
    // Takes ownership of the surface (any format; converted to RGBA32).
    static std::shared_ptr<UiSprite> FromSurface(SDL_Surface* surface);
    // rgba: width * height pixels, 0xRRGGBBAA.
    static std::shared_ptr<UiSprite> FromPixels(int width, int height, const std::uint32_t* rgba);
    // rgba: width * height pixels of four bytes, R G B A, rows top to bottom.
    static std::shared_ptr<UiSprite> FromRgbaBytes(int width, int height, const std::uint8_t* rgba);
    // A copy of a world sprite's pixels (skill icons, character pictures), taken (and the
    // sprite painted) when the picture is first needed. Make it once and keep it.
    static std::shared_ptr<UiSprite> FromRenderSprite(const render::Sprite& sprite);
    // A PNG or other image file; null (and a logged warning) when it cannot be read.
    static std::shared_ptr<UiSprite> FromFile(const std::string& path);

    ~UiSprite();
    UiSprite(const UiSprite&) = delete;
    UiSprite& operator=(const UiSprite&) = delete;

    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const;
    std::uint64_t Id() const { return id_; }

private:
    explicit UiSprite(SDL_Surface* surface);
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::unique_ptr<render::Sprite> source_;  // a world sprite not copied yet
    int width_ = 0, height_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace engine::ui
