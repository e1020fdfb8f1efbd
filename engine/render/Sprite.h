#pragma once
// A sprite: a shared picture (pixels and, once a renderer draws it, an SDL texture) plus the pivot
// and scale at which it sits in the world. Copies are cheap handles to the same picture.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

class PixelCanvas;
namespace detail {
struct SpriteImage;
}

class Sprite {
public:
    Sprite() = default;
    // An uncached sprite of a finished canvas. pivot: 0..1 from the bottom-left corner.
    static Sprite FromCanvas(std::string name, PixelCanvas canvas, Vec2 pivot = {0.5f, 0.5f},
                             float pixelsPerUnit = 100);
    // A sprite of a width x height picture that `paint` draws the first time its pixels are read
    // (a texture, a UI copy, a test), so sprites a run never shows cost nothing but their size.
    static Sprite Painted(std::string name, int width, int height, std::function<void(PixelCanvas&)> paint,
                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    bool Valid() const { return image_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    const std::string& Name() const;
    int PixelWidth() const;
    int PixelHeight() const;
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // World units at scale 1.
    Vec2 WorldSize() const;
    // Paints the picture first if it has not been painted yet.
    const PixelCanvas* Pixels() const;

    // The texture for `renderer`, made on first use from the pixels; the silhouette is the white
    // shape a flash material tints. Null without a renderer, so headless runs make none.
    SDL_Texture* NativeTexture(SDL_Renderer* renderer) const;
    SDL_Texture* NativeSilhouette(SDL_Renderer* renderer) const;
    bool HasNativeTexture() const;

    // Same picture, pivot and scale.
    bool operator==(const Sprite& other) const {
        return image_ == other.image_ && pivot_ == other.pivot_ && pixelsPerUnit_ == other.pixelsPerUnit_;
    }

    // Frees every texture made so far; call before the renderer they belong to goes away.
    static void ReleaseNativeTextures();
    static int NativeTextureCount();

private:
    std::shared_ptr<detail::SpriteImage> image_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
};

}  // namespace engine::render
