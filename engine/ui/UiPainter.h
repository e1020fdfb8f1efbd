#pragma once
// Draws the UI's shapes, sprites and text textures on the current SDL renderer and owns
// every texture the UI makes for it. When the renderer changes, every texture is dropped
// and the epoch advances, so holders of old texture slots make theirs again.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine::ui {

class UiSprite;

class UiPainter {
public:
    UiPainter() = default;
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Starts a frame on this renderer (null: nothing will be drawn).
    void Begin(SDL_Renderer* renderer);
    SDL_Renderer* Renderer() const { return renderer_; }
    std::uint32_t Epoch() const { return epoch_; }

    // Clip rectangle in pixels, or none.
    void SetClip(const Rect* clip);

    void FillRect(Rect r, Color c);
    void FillRoundedRect(Rect r, float radius, Color c);
    void DrawSprite(const UiSprite& sprite, Rect src, Rect dst, Color c);
    // A radial sweep of the rectangle (or of the ellipse inside it), solid or textured with
    // part src of the sprite.
    void FillRadial(Rect r, float amount, int origin, bool clockwise, Color c, const UiSprite* sprite, Rect src,
                    bool elliptical = false);

    // Textures made by graphics (text). A slot is valid while Epoch() is unchanged.
    int StoreTexture(SDL_Surface* surface);  // -1 when no renderer or on failure
    SDL_Texture* TextureAt(int slot) const;
    void ReleaseTexture(int slot, std::uint32_t epoch);
    void DrawTexture(int slot, Rect dst, Color c);
    // Part src (in texels) of a stored texture.
    void DrawTexture(int slot, Rect src, Rect dst, Color c);
    // A texture rewritten often (video frames): kept while its size holds and overwritten in
    // place, else made anew. rgba: width * height pixels of R G B A, `pitch` bytes a row.
    // Returns the slot to draw and pass back next time (-1 without a renderer or on failure).
    int StreamTexture(int slot, std::uint32_t epoch, int width, int height, const void* rgba, int pitch);

    // Destroys every texture (the renderer is about to go away).
    void ReleaseAll();
    // Forgets every texture without destroying it (its renderer is already gone).
    void Abandon();

private:
    int Keep(SDL_Texture* texture);  // into a free slot
    SDL_Texture* CornerTexture(int radius);
    SDL_Texture* SpriteTexture(const UiSprite& sprite);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

    SDL_Renderer* renderer_ = nullptr;
    std::uint32_t epoch_ = 1;
    std::vector<SDL_Texture*> slots_;
    std::vector<int> freeSlots_;
    std::unordered_map<int, SDL_Texture*> corners_;
    struct SpriteEntry {
        SDL_Texture* texture;
        long lastUsedFrame;
    };
    std::unordered_map<std::uint64_t, SpriteEntry> sprites_;
    std::vector<SDL_Vertex> scratchVertices_;  // SDL_Vertex is complete where it is used
    std::vector<int> scratchIndices_;
    long frame_ = 0;
};

}  // namespace engine::ui
