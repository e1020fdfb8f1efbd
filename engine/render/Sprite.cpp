/*
 * Holds the picture that sprite handles share and turns it into pixels and textures on demand.
 * Reading the pixels runs a pending painter first; asking for a texture reads the pixels, then
 * uploads them for the given renderer. A picture serves one renderer at a time and sits in a
 * shared list while it has an owner, which lets its textures be freed before that renderer is
 * destroyed.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelCanvas.h"

namespace engine::render {
namespace detail {

struct SpriteImage {
    std::string name;
    // Declared before pixels because members initialise in this order: the canvas constructor must
    // read the size before moving the canvas.
    int width, height;
    PixelCanvas pixels;
    std::function<void(PixelCanvas&)> pending;  // the painting still to do, if any
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;
    SDL_Renderer* owner = nullptr;

    SpriteImage(std::string n, PixelCanvas p)
        : name(std::move(n)), width(p.Width()), height(p.Height()), pixels(std::move(p)) {}
    // Sizes below 1 become 1. The 1x1 canvas only holds the place: width and height already give
    // the final size, so asking for them never runs the painter.
    SpriteImage(std::string n, int w, int h, std::function<void(PixelCanvas&)> paint)
        : name(std::move(n)), width(std::max(w, 1)), height(std::max(h, 1)), pixels(1, 1), pending(std::move(paint)) {}
    ~SpriteImage();
    void Release();
    const PixelCanvas& Painted() {
        if (pending) {
            // Taken out first: a painter that reads its own sprite sees the canvas in progress.
            auto paint = std::move(pending);
            // A moved-from std::function may still hold a target, so it is emptied explicitly;
            // otherwise the painter could run again.
            pending = nullptr;
            pixels = PixelCanvas(width, height);
            paint(pixels);
        }
        return pixels;
    }
};

}  // namespace detail

namespace {
// Pictures that hold textures, so they can all be freed before their renderer is.
std::vector<detail::SpriteImage*>& Textured() {
    static std::vector<detail::SpriteImage*> list;
    return list;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const PixelCanvas& canvas, const std::string& name) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, canvas.Width(),
                                       canvas.Height());
    if (!t) {
        Log::Error("Could not make the texture of sprite " + name + ": " + SDL_GetError());
        return nullptr;
    }
    // The last argument is bytes per row at 4 bytes a pixel, so a canvas 64 pixels wide gives 256.
    SDL_UpdateTexture(t, nullptr, canvas.Pixels().data(), canvas.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

namespace detail {
void SpriteImage::Release() {
    if (texture) SDL_DestroyTexture(texture);
    if (silhouette) SDL_DestroyTexture(silhouette);
    texture = silhouette = nullptr;
    owner = nullptr;
    // Leaving the list is what lets the loop in ReleaseNativeTextures end.
    std::erase(Textured(), this);
}
SpriteImage::~SpriteImage() {
    if (owner) Release();
}
}  // namespace detail

Sprite Sprite::FromCanvas(std::string name, PixelCanvas canvas, Vec2 pivot, float pixelsPerUnit) {
    Sprite s;
    s.image_ = std::make_shared<detail::SpriteImage>(std::move(name), std::move(canvas));
    s.pivot_ = pivot;
    s.pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

Sprite Sprite::Painted(std::string name, int width, int height, std::function<void(PixelCanvas&)> paint, Vec2 pivot,
                       float pixelsPerUnit) {
    Sprite s;
    if (paint) s.image_ = std::make_shared<detail::SpriteImage>(std::move(name), width, height, std::move(paint));
    else s.image_ = std::make_shared<detail::SpriteImage>(std::move(name), PixelCanvas(width, height));
    s.pivot_ = pivot;
    s.pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return image_ ? image_->name : none;
}
int Sprite::PixelWidth() const { return image_ ? image_->width : 0; }
int Sprite::PixelHeight() const { return image_ ? image_->height : 0; }
Vec2 Sprite::WorldSize() const {
    return {static_cast<float>(PixelWidth()) / pixelsPerUnit_, static_cast<float>(PixelHeight()) / pixelsPerUnit_};
}
const PixelCanvas* Sprite::Pixels() const { return image_ ? &image_->Painted() : nullptr; }

SDL_Texture* Sprite::NativeTexture(SDL_Renderer* renderer) const {
    if (!image_ || !renderer) return nullptr;
    detail::SpriteImage& im = *image_;
    // Textures belong to the renderer that made them, so a different renderer drops both, and they
    // are made again from the kept pixels.
    if (im.owner != renderer) {
        if (im.owner) im.Release();
        im.owner = renderer;
        Textured().push_back(&im);
    }
    // The owner stays set when creation fails, so the picture remains listed and the next call
    // tries again.
    if (!im.texture) im.texture = MakeTexture(renderer, im.Painted(), im.name);
    return im.texture;
}

SDL_Texture* Sprite::NativeSilhouette(SDL_Renderer* renderer) const {
    // Must run first: it sets the owner and drops a silhouette made for another renderer.
    if (!NativeTexture(renderer)) return nullptr;
    detail::SpriteImage& im = *image_;
    if (!im.silhouette) im.silhouette = MakeTexture(renderer, im.Painted().Silhouette(), im.name + " (flash)");
    return im.silhouette;
}

bool Sprite::HasNativeTexture() const { return image_ && image_->texture; }

void Sprite::ReleaseNativeTextures() {
    while (!Textured().empty()) Textured().back()->Release();
}

// Counts pictures with an owner, so one with both a texture and a silhouette counts once.
int Sprite::NativeTextureCount() { return static_cast<int>(Textured().size()); }

}  // namespace engine::render
