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
    PixelCanvas pixels;
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;
    SDL_Renderer* owner = nullptr;

    SpriteImage(std::string n, PixelCanvas p) : name(std::move(n)), pixels(std::move(p)) {}
    ~SpriteImage();
    void Release();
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

const std::string& Sprite::Name() const {
    static const std::string none;
    return image_ ? image_->name : none;
}
int Sprite::PixelWidth() const { return image_ ? image_->pixels.Width() : 0; }
int Sprite::PixelHeight() const { return image_ ? image_->pixels.Height() : 0; }
Vec2 Sprite::WorldSize() const {
    return {static_cast<float>(PixelWidth()) / pixelsPerUnit_, static_cast<float>(PixelHeight()) / pixelsPerUnit_};
}
const PixelCanvas* Sprite::Pixels() const { return image_ ? &image_->pixels : nullptr; }

SDL_Texture* Sprite::NativeTexture(SDL_Renderer* renderer) const {
    if (!image_ || !renderer) return nullptr;
    detail::SpriteImage& im = *image_;
    if (im.owner != renderer) {
        if (im.owner) im.Release();
        im.owner = renderer;
        Textured().push_back(&im);
    }
    if (!im.texture) im.texture = MakeTexture(renderer, im.pixels, im.name);
    return im.texture;
}

SDL_Texture* Sprite::NativeSilhouette(SDL_Renderer* renderer) const {
    if (!NativeTexture(renderer)) return nullptr;
    detail::SpriteImage& im = *image_;
    if (!im.silhouette) im.silhouette = MakeTexture(renderer, im.pixels.Silhouette(), im.name + " (flash)");
    return im.silhouette;
}

bool Sprite::HasNativeTexture() const { return image_ && image_->texture; }

void Sprite::ReleaseNativeTextures() {
    while (!Textured().empty()) Textured().back()->Release();
}

int Sprite::NativeTextureCount() { return static_cast<int>(Textured().size()); }

}  // namespace engine::render
