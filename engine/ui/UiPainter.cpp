/*
 * Draws filled, rounded and radial shapes, sprites and stored textures through one SDL renderer,
 * and caches the textures this takes. Begin comes first in a frame: it adopts the renderer, and
 * the draw calls return without effect while there is none. Textures live in three stores: corner
 * pieces by radius, sprite copies by sprite id, and numbered slots whose numbers the callers keep.
 * A change of renderer empties all three and raises the epoch, so a slot number means something
 * only together with the epoch it was issued in.
 */
#include "engine/ui/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/UiSprite.h"

namespace engine::ui {
namespace {

// Clamps before scaling, so colours outside 0..1 saturate instead of wrapping round in the byte.
// Rounds to nearest: 0.5 gives 127.5, which becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The tint stays on the texture until it is set again, and cached textures are shared between
// draws, so set it before each use or the previous caller's colour shows.
void Modulate(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(t, ToByte(c.a));
}

// Sprites not drawn for this many frames give their texture back.
constexpr long kSpriteIdleFrames = 600;

// Where a ray from the centre of r at this angle (radians, 0 = up, clockwise, y down)
// leaves the rectangle.
Vec2 RayToEdge(const Rect& r, float angle) {
    Vec2 c = r.Center();
    float dx = std::sin(angle), dy = -std::cos(angle);
    float hx = r.w * 0.5f, hy = r.h * 0.5f;
    // Distance along the ray to the vertical and to the horizontal sides; the nearer one is where
    // it leaves. A ray almost parallel to a pair of sides gets a huge distance instead of a
    // division by zero. For a 200 x 100 rectangle, straight right gives t = 100; at 45 degrees the
    // candidates are about 141 and 71, so the ray leaves through the top.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

UiPainter::~UiPainter() { ReleaseAll(); }

// Frames are counted even without a renderer. The draw blend mode is set again each frame because
// SDL's default would make translucent fills overwrite what lies below.
void UiPainter::Begin(SDL_Renderer* renderer) {
    ++frame_;
    // ReleaseAll destroys textures of the old renderer, so that renderer must still exist here
    // unless Abandon was called before it went away.
    if (renderer != renderer_) {
        ReleaseAll();
        renderer_ = renderer;
    }
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The sweep runs every 120th frame, so an idle sprite goes 601 to 720 frames after its last
    // draw: one last drawn in frame 120 is exactly 600 old at frame 720 and stays until 840. This
    // also reclaims textures whose UiSprite no longer exists, as nothing tells the painter when a
    // sprite is destroyed.
    if (frame_ % 120 == 0) {
        for (auto it = sprites_.begin(); it != sprites_.end();) {
            if (frame_ - it->second.lastUsedFrame > kSpriteIdleFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = sprites_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Destroys first and then lets Abandon clear the stores, because the pointers are lost once they
// are cleared.
void UiPainter::ReleaseAll() {
    if (renderer_) {
        for (SDL_Texture* t : slots_)
            if (t) SDL_DestroyTexture(t);
        for (auto& [r, t] : corners_) SDL_DestroyTexture(t);
        for (auto& [id, e] : sprites_) SDL_DestroyTexture(e.texture);
    }
    Abandon();
}

void UiPainter::Abandon() {
    slots_.clear();
    freeSlots_.clear();
    corners_.clear();
    sprites_.clear();
    renderer_ = nullptr;
    // Holders compare this number with the one saved beside their slot. Raising it keeps an old
    // slot number from releasing a new texture that got the same number.
    ++epoch_;
}

void UiPainter::SetClip(const Rect* clip) {
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels stay visible. With x = 10.4 and right edge
    // 15.6 the clip starts at 10 and is 16 - 10 = 6 wide.
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(clip->xMax())) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(clip->yMax())) - r.y);
    // An empty clip rectangle would mean "no clipping" to SDL; clip to one pixel off screen.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void UiPainter::FillRect(Rect r, Color c) {
    if (!renderer_ || c.a <= 0) return;
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &f);
}

// Returns the cached quarter disc for this radius in pixels, making it on first use. It is white,
// so one texture per radius serves every colour through modulation. Null means failure, and
// FillRoundedRect then draws square corners.
SDL_Texture* UiPainter::CornerTexture(int radius) {
    if (auto it = corners_.find(radius); it != corners_.end()) return it->second;
    // The top-left quarter of a disc, with coverage from 4 x 4 samples per pixel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float r = static_cast<float>(radius);
    for (int y = 0; y < radius; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < radius; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Sample position relative to the disc's centre, which lies at the texture's
                    // bottom right corner. The samples sit at 0.125, 0.375, 0.625 and 0.875 of the
                    // pixel.
                    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - r;
                    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - r;
                    inside += px * px + py * py <= r * r ? 1 : 0;
                }
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            // Coverage becomes alpha: 16 hits give 255 and none gives 0. At radius 1 the single
            // pixel has 13 of 16 samples inside, so its alpha is 207.
            row[x * 4 + 3] = static_cast<Uint8>(inside * 255 / 16);
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    corners_[radius] = t;
    return t;
}

void UiPainter::FillRoundedRect(Rect r, float radius, Color c) {
    if (!renderer_ || c.a <= 0) return;
    // Whole pixels, so the corner pieces and the bands meet without seams or overlaps.
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // Half the shorter side is the limit, so opposite corners never overlap. A 100 x 40 box with
    // radius 30 gets 20, which makes its ends half circles.
    int rad = std::min({static_cast<int>(std::lround(radius)), w / 2, h / 2});
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_Texture* corner = rad > 0 ? CornerTexture(rad) : nullptr;
    if (!corner) {
        SDL_Rect all{x0, y0, w, h};
        SDL_RenderFillRect(renderer_, &all);
        return;
    }
    // Top, middle and bottom bands leave out the four corner squares. No pixel is covered twice,
    // which would show as a darker patch with a translucent colour. In the 100 x 40 example the
    // middle band has height 0 and is skipped.
    SDL_Rect bands[3] = {{x0 + rad, y0, w - 2 * rad, rad}, {x0, y0 + rad, w, h - 2 * rad}, {x0 + rad, y1 - rad, w - 2 * rad, rad}};
    for (const SDL_Rect& b : bands)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
    Modulate(corner, c);
    SDL_Rect tl{x0, y0, rad, rad}, tr{x1 - rad, y0, rad, rad}, bl{x0, y1 - rad, rad, rad}, br{x1 - rad, y1 - rad, rad, rad};
    // One top-left piece serves all four corners by mirroring.
    SDL_RenderCopyEx(renderer_, corner, nullptr, &tl, 0, nullptr, SDL_FLIP_NONE);
    SDL_RenderCopyEx(renderer_, corner, nullptr, &tr, 0, nullptr, SDL_FLIP_HORIZONTAL);
    SDL_RenderCopyEx(renderer_, corner, nullptr, &bl, 0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderCopyEx(renderer_, corner, nullptr, &br, 0, nullptr,
                     static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
}

// Finds or uploads the sprite's texture and stamps it with the current frame, which keeps it from
// the idle sweep in Begin. Asking for the surface first may trigger the sprite's delayed pixel
// copy. A failed upload is not cached, so the next draw tries again.
SDL_Texture* UiPainter::SpriteTexture(const UiSprite& sprite) {
    if (!sprite.Surface()) return nullptr;
    if (auto it = sprites_.find(sprite.Id()); it != sprites_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, sprite.Surface());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    sprites_[sprite.Id()] = {t, frame_};
    return t;
}

void UiPainter::DrawSprite(const UiSprite& sprite, Rect src, Rect dst, Color c) {
    if (!renderer_ || c.a <= 0) return;
    SDL_Texture* t = SpriteTexture(sprite);
    if (!t) return;
    Modulate(t, c);
    // SDL takes the source area in whole texels, while the destination may be fractional. The
    // minimum of 1 keeps a sliver 0.3 texels wide from becoming an empty area.
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), std::max(1, static_cast<int>(std::lround(src.w))),
               std::max(1, static_cast<int>(std::lround(src.h)))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(renderer_, t, &s, &d);
}

// Builds a triangle fan from the centre to points along the rim. Without a sprite, or when its
// texture cannot be made, the fan is filled with the plain colour.
void UiPainter::FillRadial(Rect r, float amount, int origin, bool clockwise, Color c, const UiSprite* sprite, Rect src,
                           bool elliptical) {
    if (!renderer_ || c.a <= 0 || amount <= 0 || r.w <= 0 || r.h <= 0) return;
    SDL_Texture* tex = sprite ? SpriteTexture(*sprite) : nullptr;
    // origin 0 = bottom, 1 = right, 2 = top, 3 = left; angle 0 points up.
    static constexpr float kStart[4] = {math::Pi, math::Pi * 0.5f, 0, math::Pi * 1.5f};
    float start = kStart[std::clamp(origin, 0, 3)];
    // Angles grow clockwise, so a negative sweep runs the other way. Origin 0 with amount 0.25
    // clockwise goes from the bottom to the left.
    float sweep = amount * 2 * math::Pi * (clockwise ? 1.0f : -1.0f);
    // About one step per 5 degrees: amount 0.25 gives 18 steps, hence 20 vertices and 54 indices.
    // Tiny amounts still get two.
    int steps = std::max(2, static_cast<int>(std::ceil(amount * 72)));
    std::vector<SDL_Vertex>& verts = scratchVertices_;
    verts.clear();
    SDL_Color col = ToSdl(c);
    float tw = sprite ? static_cast<float>(sprite->Width()) : 1, th = sprite ? static_cast<float>(sprite->Height()) : 1;
    auto vertex = [&](Vec2 p) {
        SDL_Vertex v{};
        v.position = {p.x, p.y};
        v.color = col;
        // Position within the rectangle as 0..1, mapped into src and divided by the sprite's size,
        // because SDL expects normalised texture coordinates.
        float u = (p.x - r.x) / r.w, w = (p.y - r.y) / r.h;
        v.tex_coord = {(src.x + u * src.w) / tw, (src.y + w * src.h) / th};
        return v;
    };
    verts.push_back(vertex(r.Center()));
    for (int i = 0; i <= steps; ++i) {
        float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 edge = elliptical ? Vec2{r.Center().x + std::sin(a) * r.w * 0.5f, r.Center().y - std::cos(a) * r.h * 0.5f}
                               : RayToEdge(r, a);
        verts.push_back(vertex(edge));
    }
    scratchIndices_.clear();
    // Vertex 0 is the centre and the rim points are 1 to steps + 1, so i + 1 stays in range on the
    // last turn.
    for (int i = 1; i <= steps; ++i) {
        scratchIndices_.push_back(0);
        scratchIndices_.push_back(i);
        scratchIndices_.push_back(i + 1);
    }
    // The vertices already carry the tint. A tint left by an earlier DrawSprite would multiply
    // with it, so it is reset to white.
    if (tex) Modulate(tex, Color::White());
    Geometry(tex, verts.data(), static_cast<int>(verts.size()), scratchIndices_.data(),
             static_cast<int>(scratchIndices_.size()));
}

void UiPainter::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
}

// The caller keeps ownership of the surface; the slot should be saved together with Epoch().
int UiPainter::StoreTexture(SDL_Surface* surface) {
    if (!renderer_ || !surface) return -1;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) return -1;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return Keep(t);
}

// Reuses the most recently freed slot before growing the list, so the numbers of live slots never
// move. After slot 1 of 0..2 is released, the next texture gets 1.
int UiPainter::Keep(SDL_Texture* texture) {
    if (!freeSlots_.empty()) {
        int slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[static_cast<size_t>(slot)] = texture;
        return slot;
    }
    slots_.push_back(texture);
    return static_cast<int>(slots_.size()) - 1;
}

SDL_Texture* UiPainter::TextureAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slots_.size()) ? slots_[static_cast<size_t>(slot)] : nullptr;
}

// A slot from an earlier epoch, out of range or already empty is ignored, so a slot enters the
// free list once per release. The holder must forget the number afterwards, since the same epoch
// may hand it out again.
void UiPainter::ReleaseTexture(int slot, std::uint32_t epoch) {
    if (epoch != epoch_ || slot < 0 || slot >= static_cast<int>(slots_.size())) return;
    if (SDL_Texture* t = slots_[static_cast<size_t>(slot)]) {
        SDL_DestroyTexture(t);
        slots_[static_cast<size_t>(slot)] = nullptr;
        freeSlots_.push_back(slot);
    }
}

// There is no epoch to check here, so callers compare theirs with Epoch() first; an old number
// could name another holder's texture.
void UiPainter::DrawTexture(int slot, Rect dst, Color c) {
    SDL_Texture* t = TextureAt(slot);
    if (!renderer_ || !t || c.a <= 0) return;
    Modulate(t, c);
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(renderer_, t, nullptr, &d);
}

void UiPainter::DrawTexture(int slot, Rect src, Rect dst, Color c) {
    SDL_Texture* t = TextureAt(slot);
    if (!renderer_ || !t || c.a <= 0) return;
    Modulate(t, c);
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               std::max(1, static_cast<int>(std::lround(src.w))), std::max(1, static_cast<int>(std::lround(src.h)))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(renderer_, t, &s, &d);
}

int UiPainter::StreamTexture(int slot, std::uint32_t epoch, int width, int height, const void* rgba, int pitch) {
    if (!renderer_ || !rgba || width <= 0 || height <= 0) return -1;
    // A slot from an earlier epoch counts as no texture at all and leads to a new one.
    SDL_Texture* t = epoch == epoch_ ? TextureAt(slot) : nullptr;
    if (t) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0 || w != width || h != height) {
            // The freed slot is the next one Keep hands out, so a change of size normally returns
            // the same number. If creation then fails, the old texture is already gone and the
            // caller gets -1.
            ReleaseTexture(slot, epoch);
            t = nullptr;
        }
    }
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!t) return -1;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        slot = Keep(t);
    }
    SDL_UpdateTexture(t, nullptr, rgba, pitch);
    return slot;
}

}  // namespace engine::ui
