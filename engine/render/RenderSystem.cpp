/*
 * Draws a frame through SDL: bars, camera background, world, overlays, callbacks and then the
 * debug view. Renderable components enrol in plain pointer lists and remember their slot in them.
 * DrawWorld gathers what may be visible into one sorted item list, and the Emit functions turn
 * each item into textured screen quads. Quad collects neighbouring quads that share a texture, and
 * Flush sends them to SDL as one batch, so the sort order decides both what covers what and how
 * many batches are needed. Textures belong to a renderer, so a change of renderer releases them
 * before anything is drawn.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureWrap.h"
#include "engine/render/Window.h"

namespace engine::render {
namespace {

constexpr Color kBars{0, 0, 0, 1};
// Fills the viewport when Camera::Main() gives no camera.
constexpr Color kNoCameraBackground{0.10f, 0.12f, 0.15f, 1};
// The largest line in tiles: a runaway width/length ratio must not flood the vertex buffer.
constexpr int kMaxTilesPerLine = 512;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A 3 x 5 pixel font for the debug read-out: digits, '.', 'm', 's' and space.
std::uint16_t Glyph(char c) {
    // Fifteen bits, five rows of three from the top, with the leftmost column in the highest bit
    // of each row. Other characters give 0, which draws as a blank of the same width.
    switch (c) {
        case '0': return 0b111'101'101'101'111;
        case '1': return 0b010'110'010'010'111;
        case '2': return 0b111'001'111'100'111;
        case '3': return 0b111'001'111'001'111;
        case '4': return 0b101'101'111'001'001;
        case '5': return 0b111'100'111'001'111;
        case '6': return 0b111'100'111'101'111;
        case '7': return 0b111'001'010'010'010;
        case '8': return 0b111'101'111'101'111;
        case '9': return 0b111'101'111'001'111;
        case '.': return 0b000'000'000'000'010;
        case 'm': return 0b000'000'111'111'101;
        case 's': return 0b000'011'110'011'110;
        default: return 0;
    }
}

// Each character advances four cells: three columns and a gap. Bit 14 is the top left cell and bit
// 0 the bottom right (row 4, column 2: 14 - 14). Cells take the renderer's current draw colour, so
// the caller sets it first.
void DrawText(SDL_Renderer* r, const char* text, int x, int y, int px) {
    for (; *text; ++text, x += 4 * px) {
        std::uint16_t g = Glyph(*text);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g & (1u << (14 - (row * 3 + col)))) {
                    SDL_Rect cell{x + col * px, y + row * px, px, px};
                    SDL_RenderFillRect(r, &cell);
                }
    }
}

}  // namespace

RenderSystem::RenderSystem() {
    // Room for 1024 quads before either vector grows: four vertices and six indices each.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    // The listener captures this, so its token is kept for the destructor to remove it. Key
    // repeats are ignored, otherwise holding F3 would flicker the view on and off.
    windowListener_ = Window::AddEventListener([this](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F3) debugView_ = !debugView_;
    });
}

// Without this, a later window event would call into a destroyed object.
RenderSystem::~RenderSystem() { Window::RemoveEventListener(windowListener_); }

// ---------------------------------------------------------------- enrolment

template <typename T>
void RenderSystem::Enrol(std::vector<T*>& list, T* item) {
    // A slot of -1 means not enrolled, so a second registration is ignored and nothing is drawn
    // twice. The list holds plain pointers: an item has to be withdrawn before it is destroyed.
    if (item->renderSlot_ >= 0) return;
    item->renderSlot_ = static_cast<int>(list.size());
    list.push_back(item);
}

template <typename T>
void RenderSystem::Withdraw(std::vector<T*>& list, T* item) {
    // Does nothing for an item that is not in this list at its recorded slot, so withdrawing twice
    // is harmless.
    const int slot = item->renderSlot_;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[static_cast<size_t>(slot)] != item) return;
    // Removes in constant time by moving the last item into the gap: taking A from [A, B, C]
    // leaves [C, B], with C's slot now 0. List order is therefore not registration order.
    list[static_cast<size_t>(slot)] = list.back();
    list[static_cast<size_t>(slot)]->renderSlot_ = slot;
    list.pop_back();
    // Must come last: when the item is itself the last one, the lines above have just written its
    // old slot back.
    item->renderSlot_ = -1;
}

void RenderSystem::Register(SpriteRenderer* r) { Enrol(sprites_, r); }
void RenderSystem::Unregister(SpriteRenderer* r) { Withdraw(sprites_, r); }
void RenderSystem::Register(ParticleSystem* p) { Enrol(particles_, p); }
void RenderSystem::Unregister(ParticleSystem* p) { Withdraw(particles_, p); }
void RenderSystem::Register(LineRenderer* l) { Enrol(lines_, l); }
void RenderSystem::Unregister(LineRenderer* l) { Withdraw(lines_, l); }
void RenderSystem::Register(ScreenOverlay* o) { Enrol(overlays_, o); }
void RenderSystem::Unregister(ScreenOverlay* o) { Withdraw(overlays_, o); }

// ---------------------------------------------------------------- hooks

int RenderSystem::AddAfterWorld(std::function<void(SDL_Renderer*)> callback) {
    afterWorld_.emplace_back(nextToken_, std::move(callback));
    return nextToken_++;
}
void RenderSystem::RemoveAfterWorld(int token) {
    std::erase_if(afterWorld_, [token](const auto& c) { return c.first == token; });
}
int RenderSystem::AddDebugDrawer(std::function<void(DebugDraw&)> drawer) {
    debugDrawers_.emplace_back(nextToken_, std::move(drawer));
    return nextToken_++;
}
void RenderSystem::RemoveDebugDrawer(int token) {
    std::erase_if(debugDrawers_, [token](const auto& c) { return c.first == token; });
}

// A null renderer goes back to drawing in the window. The textures made for the old renderer are
// released here, and clearing lastRenderer_ keeps the next Render from releasing them a second
// time.
void RenderSystem::SetTarget(SDL_Renderer* renderer) {
    if (renderer == target_) return;
    Sprite::ReleaseNativeTextures();
    target_ = renderer;
    lastRenderer_ = nullptr;
}

SDL_Renderer* RenderSystem::CurrentRenderer() const { return target_ ? target_ : Window::NativeRenderer(); }

// ---------------------------------------------------------------- frame

int RenderSystem::AddBeforeWorld(std::function<void()> callback) {
    beforeWorld_.emplace_back(nextToken_, std::move(callback));
    return nextToken_++;
}

void RenderSystem::RemoveBeforeWorld(int token) {
    std::erase_if(beforeWorld_, [token](const auto& c) { return c.first == token; });
}

void RenderSystem::Render() {
    // Reset before the early return, so a frame without a renderer reports zeros instead of the
    // last frame's figures.
    stats_ = {};
    SDL_Renderer* r = CurrentRenderer();
    if (!r) return;
    // Runs before the camera is read and the items are gathered, so what a callback moves shows in
    // this same frame.
    for (size_t i = 0; i < beforeWorld_.size(); ++i) beforeWorld_[i].second();
    if (r != lastRenderer_) {
        // Textures belong to one renderer; a new one (a reopened window) starts clean.
        if (lastRenderer_) Sprite::ReleaseNativeTextures();
        lastRenderer_ = r;
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    // The rectangles below are in pixels of the whole output, so a clip or viewport left by an
    // earlier callback has to go first.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_Color bars = ToSdl(kBars);
    SDL_SetRenderDrawColor(r, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(r);

    const ScreenRect vp = Camera::FitViewport(outW, outH);
    const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    Camera* cam = Camera::Main();
    SDL_Color bg = ToSdl(cam ? cam->BackgroundColor() : kNoCameraBackground);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r, &clip);
    // Keeps the world and the overlays off the bars when the output's shape differs from the
    // camera's.
    SDL_RenderSetClipRect(r, &clip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    if (cam) {
        // The camera gets this frame's rectangle before DrawWorld uses it to turn world points
        // into pixels.
        cam->SetPixelRect(vp);
        DrawWorld(r, *cam);
    }

    // Sorts a copy, because each overlay's renderSlot_ is an index into overlays_ and reordering
    // that list would break Withdraw. Higher orders are painted later and so end on top.
    overlayOrder_.assign(overlays_.begin(), overlays_.end());
    std::stable_sort(overlayOrder_.begin(), overlayOrder_.end(),
                     [](const ScreenOverlay* a, const ScreenOverlay* b) { return a->order_ < b->order_; });
    for (ScreenOverlay* o : overlayOrder_) {
        SDL_Color c = ToSdl(o->color_);
        if (c.a == 0) continue;
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r, &clip);
    }
    // The callbacks after this may draw over the whole output, bars included.
    SDL_RenderSetClipRect(r, nullptr);

    for (size_t i = 0; i < afterWorld_.size(); ++i) afterWorld_[i].second(r);
    if (debugView_) DrawDebug(r, cam);
}

void RenderSystem::DrawWorld(SDL_Renderer* r, Camera& cam) {
    items_.clear();
    for (SpriteRenderer* s : sprites_) {
        // A renderer without a picture is passed over and not counted as culled.
        if (!s->sprite_) continue;
        // Cull on the drawn corners' bounds (the pose may push the picture off its object).
        Vec2 c[4];
        s->WorldCorners(c);
        Vec2 mn = c[0], mx = c[0];
        for (int i = 1; i < 4; ++i) {
            mn = {std::min(mn.x, c[i].x), std::min(mn.y, c[i].y)};
            mx = {std::max(mx.x, c[i].x), std::max(mx.y, c[i].y)};
        }
        if (!cam.Sees(mn, mx)) {
            ++stats_.culled;
            continue;
        }
        // Tested after culling, so a fully transparent sprite inside the view appears in neither
        // the culled nor the drawn count.
        if (s->color_.a <= 0) continue;
        // The fifth value is the kind: 0 for sprites, 1 for particles, 2 for lines. The switch
        // below casts the object pointer back by this number, so the two must change together.
        items_.push_back({s->sortingLayer_, s->sortingOrder_, s->GetTransform().Position().y,
                          s->InstanceId(), 0, s});
    }
    // Particle systems and lines are not culled as a whole: EmitParticles tests each particle and
    // EmitLine clips each segment.
    for (ParticleSystem* p : particles_)
        if (!p->particles_.empty())
            items_.push_back({p->sortingLayer_, p->sortingOrder_, p->GetTransform().Position().y,
                              p->InstanceId(), 1, p});
    for (LineRenderer* l : lines_)
        if (l->PositionCount() >= 2)
            items_.push_back({l->sortingLayer_, l->sortingOrder_, l->GetTransform().Position().y,
                              l->InstanceId(), 2, l});

    const bool ysort = ySort_;
    // Ties end at the instance id, so distinct ids give the same order every frame even though
    // std::sort is not stable and Withdraw shuffles the lists. With y-sorting, an object at y = 3
    // is drawn before one at y = 1, which then covers it.
    std::sort(items_.begin(), items_.end(), [ysort](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (ysort && a.y != b.y) return a.y > b.y;  // further up the screen is further away
        return a.seq < b.seq;
    });

    vertices_.clear();
    indices_.clear();
    // Forgets last frame's texture; the first Quad then sets its own, and its Flush finds nothing
    // to send.
    batchTexture_ = nullptr;
    for (const Item& it : items_) {
        switch (it.kind) {
            case 0: EmitSprite(r, cam, *static_cast<SpriteRenderer*>(it.object)); break;
            case 1: EmitParticles(r, cam, *static_cast<ParticleSystem*>(it.object)); break;
            default: EmitLine(r, cam, *static_cast<LineRenderer*>(it.object)); break;
        }
    }
    // Quad flushes only when the texture changes, so the last batch would be lost without this.
    Flush(r);
}

void RenderSystem::Quad(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint pos[4], const SDL_FPoint uv[4],
                        SDL_Color c) {
    // The flush has to come before base is taken, since it empties the vertex list that base
    // counts.
    if (tex != batchTexture_) {
        Flush(r);
        batchTexture_ = tex;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({pos[i], c, uv[i]});
    // Two triangles sharing the diagonal from corner 0 to corner 2, so corners must go round the
    // quad in order. The second quad of a batch has base 4 and uses 4, 5, 6, 4, 6, 7.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) indices_.push_back(base + i);
}

void RenderSystem::Flush(SDL_Renderer* r) {
    // Clearing keeps the vectors' capacity, so later batches reuse the memory. An empty batch
    // makes no draw call and is not counted.
    if (!vertices_.empty()) {
        SDL_RenderGeometry(r, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++stats_.batches;
    }
    vertices_.clear();
    indices_.clear();
}

void RenderSystem::EmitSprite(SDL_Renderer* r, Camera& cam, SpriteRenderer& s) {
    const bool flash = s.material_.IsFlash();
    const float strength = flash ? std::clamp(s.material_.strength, 0.0f, 1.0f) : 1.0f;
    SDL_Texture* tex = flash ? s.sprite_.NativeSilhouette(r) : s.sprite_.NativeTexture(r);
    if (!tex) return;
    // A partial flash needs the normal picture beneath it. At full strength it is left out.
    SDL_Texture* under = flash && strength < 1 ? s.sprite_.NativeTexture(r) : nullptr;
    Vec2 c[4];
    s.WorldCorners(c);
    SDL_FPoint pos[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = cam.WorldToScreenPoint(c[i]);
        pos[i] = {p.x, p.y};
    }
    Color col = s.color_;
    if (under) SpriteQuads(r, under, pos, s.material_.textureOffset, ToSdl(col));
    // The silhouette is white, so the vertex colour becomes the flash colour itself. Its alpha
    // also follows the sprite's: flash alpha 1, sprite alpha 0.5 and strength 0.4 give 0.2.
    if (flash) col = {s.material_.flashColor.r, s.material_.flashColor.g, s.material_.flashColor.b,
                      s.material_.flashColor.a * s.color_.a * strength};
    SpriteQuads(r, tex, pos, s.material_.textureOffset, ToSdl(col));
    // Counts one sprite, however many layers and quads it took.
    ++stats_.sprites;
}

void RenderSystem::SpriteQuads(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint pos[4], Vec2 textureOffset,
                               SDL_Color c) {
    // Corners are bottom-left, bottom-right, top-right, top-left of the picture; rows run down.
    if (textureOffset == Vec2{}) {
        // v is 1 at the bottom corners because texture rows run down while the corners start at
        // the bottom left.
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        Quad(r, tex, pos, uv, c);
        return;
    }
    // The picture is a parallelogram on screen: a point (s, t) of it is bl + s * across + t * up.
    const SDL_FPoint bl = pos[0];
    const SDL_FPoint across{pos[1].x - bl.x, pos[1].y - bl.y}, up{pos[3].x - bl.x, pos[3].y - bl.y};
    auto at = [&](float s, float t) { return SDL_FPoint{bl.x + across.x * s + up.x * t, bl.y + across.y * s + up.y * t}; };
    WrappedPiece pieces[4];
    // An offset slides the texture round the sprite. Each piece pairs a part of the sprite (s, t)
    // with the part of the texture (u, v) shown there, so no quad has to cross the texture's edge.
    // The array has room for four: one cut across and one up.
    const int n = SplitWrapped(textureOffset, pieces);
    for (int i = 0; i < n; ++i) {
        const WrappedPiece& p = pieces[i];
        const SDL_FPoint piecePos[4] = {at(p.s0, p.t0), at(p.s1, p.t0), at(p.s1, p.t1), at(p.s0, p.t1)};
        // The texture's rows run down: v from the bottom becomes 1 - v.
        const SDL_FPoint uv[4] = {{p.u0, 1 - p.v0}, {p.u1, 1 - p.v0}, {p.u1, 1 - p.v1}, {p.u0, 1 - p.v1}};
        Quad(r, tex, piecePos, uv, c);
    }
}

void RenderSystem::EmitParticles(SDL_Renderer* r, Camera& cam, ParticleSystem& ps) {
    SDL_Texture* tex = ps.sprite_.NativeTexture(r);
    if (!tex) return;
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const float ppu = cam.ScreenPixelsPerUnit();
    const Vec2 camPos = cam.Position(), half = cam.ViewSize() * 0.5f;
    for (const ParticleSystem::Particle& p : ps.particles_) {
        // The fraction of life used up. Size and alpha move linearly from 1 to their end factor:
        // an endSizeFactor of 0.5 at half life gives 0.75 of the size.
        const float t = p.age / p.lifetime;
        const float size = p.size * (1 + (ps.endSizeFactor - 1) * t);
        const Vec2 at = ps.WorldPosition(p);
        // A turned square reaches at most about 0.71 of its size from the centre, so a margin of
        // the full size never drops a visible particle.
        if (std::fabs(at.x - camPos.x) > half.x + size || std::fabs(at.y - camPos.y) > half.y + size) continue;
        Color col = p.color;
        col.a *= 1 + (ps.endAlphaFactor - 1) * t;
        const Vec2 centre = cam.WorldToScreenPoint(at);
        const float h = size * 0.5f * ppu;
        const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        // ax points to the particle's right and ay to its top. At rotation 0 they are (h, 0) and
        // (0, -h), so the first corner is the bottom left, matching uv. Positive angles turn
        // anticlockwise on screen.
        const Vec2 ax{cs * h, -sn * h}, ay{-sn * h, -cs * h};  // screen y runs down
        const Vec2 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        SDL_FPoint pos[4];
        for (int i = 0; i < 4; ++i) pos[i] = {corners[i].x, corners[i].y};
        Quad(r, tex, pos, uv, ToSdl(col));
        ++stats_.particles;
    }
}

namespace {
// The stretch [from, to] of a segment (start, unit direction, length) inside a box; empty
// (from >= to) when the box does not meet it.
std::pair<float, float> SeenSpan(Vec2 start, Vec2 dir, float len, Vec2 boxMin, Vec2 boxMax) {
    // Each axis gives the distances at which the line enters and leaves the box; the latest entry
    // and earliest exit bound the part inside. From x = 0 heading right for 10, a box from x = 2
    // to 5 gives [2, 5].
    float from = 0, to = len;
    const float origin[2] = {start.x, start.y}, step[2] = {dir.x, dir.y};
    const float lo[2] = {boxMin.x, boxMin.y}, hi[2] = {boxMax.x, boxMax.y};
    for (int k = 0; k < 2; ++k) {
        // A segment running along the box's sides on this axis never crosses them: it is either
        // outside for good or not limited by this axis. This also avoids dividing by almost zero.
        if (std::fabs(step[k]) < 1e-9f) {
            if (origin[k] < lo[k] || origin[k] > hi[k]) return {0, 0};
            continue;
        }
        float t0 = (lo[k] - origin[k]) / step[k], t1 = (hi[k] - origin[k]) / step[k];
        // Heading towards lower values meets the high side first, so the two are put in order.
        if (t0 > t1) std::swap(t0, t1);
        from = std::max(from, t0);
        to = std::min(to, t1);
    }
    return {from, to};
}
}  // namespace

void RenderSystem::EmitLine(SDL_Renderer* r, Camera& cam, LineRenderer& l) {
    // Without a sprite of its own the line uses a white square, so its colours appear unaltered.
    Sprite sprite = l.sprite_ ? l.sprite_ : SpriteCache::WhiteSquare();
    SDL_Texture* tex = sprite.NativeTexture(r);
    if (!tex) return;
    const int n = l.PositionCount();
    // The floor keeps the divisions by total valid when all the points coincide.
    const float total = std::max(l.WorldLength(), 1e-6f);
    // A tile length near zero falls back to stretching one picture over the whole line.
    const bool tile = l.textureMode == LineRenderer::TextureMode::Tile && l.tileLength > 1e-4f;
    // Only the part of each segment the camera sees is split and drawn, so a long tiled line
    // spends its pieces on screen rather than running out of them far away.
    const float margin = std::max(std::fabs(l.startWidth), std::fabs(l.endWidth));
    // The view is grown by the line's larger width, so a segment just outside is kept when its
    // thickness still reaches in.
    const Vec2 eye = cam.GetTransform().Position().xy(), half = cam.ViewSize() * 0.5f + Vec2{margin, margin};
    float travelled = 0;
    int pieces = 0;
    for (int i = 1; i < n && pieces < kMaxTilesPerLine; ++i) {
        const Vec2 a = l.WorldPoint(i - 1), b = l.WorldPoint(i);
        const float len = Vec2::Distance(a, b);
        // Coinciding points have no direction to divide out, and they add nothing worth counting
        // to the length.
        if (len <= 1e-6f) continue;
        const Vec2 dir = (b - a) / len, normal{-dir.y, dir.x};
        const auto [seen0, seen1] = SeenSpan(a, dir, len, eye - half, eye + half);
        // Split the segment where the texture wraps, so each piece maps inside one tile.
        float s = seen0;
        while (s < seen1 && pieces < kMaxTilesPerLine) {
            float e = seen1;
            float u0 = 0, u1 = 1;
            if (tile) {
                // Distance along the whole line, measured in tiles. With tileLength 2,
                // textureOffset 0.25 and s = 0 on the first segment, along is 0.25, the tile ends
                // at (1 - 0.25) * 2 = 1.5, and u runs from 0.25 to 0.25 + 1.5 / 2 = 1.
                const float along = (travelled + s) / l.tileLength + l.textureOffset;
                float wrap = std::floor(along) + 1;  // where this tile ends, in tiles
                float end = (wrap - l.textureOffset) * l.tileLength - travelled;
                // Without this step a piece could have almost no length, and s would creep or
                // stand still while using up the piece budget. u0 then falls slightly below 0 and
                // is clamped further down.
                if (end - s < 1e-3f * l.tileLength) {  // rounding put the wrap a hair ahead: take the next
                    wrap += 1;
                    end += l.tileLength;
                }
                e = std::min(seen1, end);
                u0 = along - (wrap - 1);
                u1 = u0 + (e - s) / l.tileLength;
            } else {
                u0 = (travelled + s) / total;
                u1 = (travelled + e) / total;
            }
            // Width and colour depend on the distance along the full line, not on the visible
            // part, so they stay put as the camera moves.
            const float t0 = (travelled + s) / total, t1 = (travelled + e) / total;
            const float w0 = (l.startWidth + (l.endWidth - l.startWidth) * t0) * 0.5f;
            const float w1 = (l.startWidth + (l.endWidth - l.startWidth) * t1) * 0.5f;
            const Vec2 p0 = a + dir * s, p1 = a + dir * e;
            // normal points to the left of the direction of travel, so the picture's bottom edge
            // lies on the right. For a line heading right, its picture stands upright.
            const Vec2 world[4] = {p0 - normal * w0, p1 - normal * w1, p1 + normal * w1, p0 + normal * w0};
            SDL_FPoint pos[4];
            for (int k = 0; k < 4; ++k) {
                Vec2 sp = cam.WorldToScreenPoint(world[k]);
                pos[k] = {sp.x, sp.y};
            }
            // Rounding can carry a tile's end a hair past 1, and a renderer may refuse the whole
            // batch for one texture coordinate outside 0 ... 1.
            u0 = math::Clamp01(u0);
            u1 = math::Clamp01(u1);
            const SDL_FPoint uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
            // One colour per piece: the colour at its middle along the line.
            Quad(r, tex, pos, uv, ToSdl(Color::Lerp(l.startColor, l.endColor, (t0 + t1) * 0.5f)));
            ++pieces;
            // The next piece starts exactly where this one ended, so no gap shows between tiles.
            s = e;
        }
        // Adds the full length even when the segment was clipped or out of view, which keeps the
        // texture fixed to the line.
        travelled += len;
    }
    ++stats_.lines;
}

void RenderSystem::DrawDebug(SDL_Renderer* r, Camera* cam) {
    // Without a camera there is no mapping from world to screen, so only the frame time is drawn.
    if (cam) {
        // Shapes are gathered afresh each frame; otherwise old segments would pile up.
        debug_.Clear();
        if (debugDrawers_.empty()) {
            // No shape provider: mark where each drawn object stands.
            for (SpriteRenderer* s : sprites_) debug_.Cross(s->GetTransform().Position().xy(), 0.15f, {0.2f, 1, 0.3f, 1});
        }
        for (auto& d : debugDrawers_) d.second(debug_);
        const ScreenRect vp = cam->PixelRect();
        const SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
        // Render has lifted the clip by now, so it is set again to keep world shapes off the bars.
        SDL_RenderSetClipRect(r, &clip);
        for (const DebugDraw::Segment& seg : debug_.Segments()) {
            SDL_Color c = ToSdl(seg.color);
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            Vec2 a = cam->WorldToScreenPoint(seg.a), b = cam->WorldToScreenPoint(seg.b);
            SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
        }
        SDL_RenderSetClipRect(r, nullptr);
    }
    // Real frame time, smoothed so the figure can be read.
    const float ms = Time::unscaledDeltaTime() * 1000.0f;
    // Moves a tenth of the way to the new time each frame: from 16 ms, a 26 ms frame shows 17. The
    // first frame is taken as it is, so the figure does not climb from zero.
    smoothedFrameMs_ = smoothedFrameMs_ <= 0 ? ms : smoothedFrameMs_ + (ms - smoothedFrameMs_) * 0.1f;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(smoothedFrameMs_));
    SDL_SetRenderDrawColor(r, 0, 0, 0, 160);
    // Each character is 4 cells of 3 pixels wide, plus 8 for the margins: "16.7 ms" has 7
    // characters and gets a plate 92 wide. The cell size must match the 3 passed to DrawText.
    SDL_Rect back{6, 6, 8 + 4 * 3 * static_cast<int>(std::char_traits<char>::length(text)), 22};
    SDL_RenderFillRect(r, &back);
    SDL_SetRenderDrawColor(r, 255, 230, 120, 255);
    DrawText(r, text, 10, 10, 3);
}

}  // namespace engine::render
