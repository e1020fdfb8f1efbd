#pragma once
// Draws the world once per frame for the main camera, into the window's renderer or an
// off-screen target. Headless (no target) it draws nothing and makes no texture, while every
// renderer component keeps its state.
//
// Order of a frame's picture:
//   clear (bars black, the world area in the camera's background)
//   -> sprites, particles and lines sorted by sorting layer, then order, then y (lower on the
//      screen in front, for a top-down view), then a fixed per-object tie-break
//   -> screen overlays -> after-world callbacks (the UI) -> the debug view when on.
// Window::Present only presents.
//
// Consecutive draws with the same texture go out as one SDL_RenderGeometry call; sprites whose
// bounds miss the view are skipped.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DebugDraw.h"

struct SDL_Color;
struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::render {

class Camera;
class SpriteRenderer;
class ParticleSystem;
class LineRenderer;
class ScreenOverlay;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void Render() override;

    // Draw into this renderer instead of the window's (tests, thumbnails); null returns to the
    // window. Textures made for the previous target are freed, so set null before destroying it.
    void SetTarget(SDL_Renderer* renderer);
    SDL_Renderer* CurrentRenderer() const;

    // Called at the start of each drawn frame, before anything is gathered (e.g. to place
    // interpolated bodies). Not called in headless runs, where nothing is drawn.
    int AddBeforeWorld(std::function<void()> callback);
    void RemoveBeforeWorld(int token);
    // Called after the world and overlays, before the debug view, with the renderer drawn into.
    int AddAfterWorld(std::function<void(SDL_Renderer*)> callback);
    void RemoveAfterWorld(int token);
    // Called when the debug view is on, to outline shapes in world units.
    int AddDebugDrawer(std::function<void(DebugDraw&)> drawer);
    void RemoveDebugDrawer(int token);

    bool DebugView() const { return debugView_; }
    void SetDebugView(bool on) { debugView_ = on; }
    // Sorting within the same layer and order by y (on by default).
    bool YSort() const { return ySort_; }
    void SetYSort(bool on) { ySort_ = on; }

    struct FrameStats {
        int sprites = 0;    // drawn
        int culled = 0;     // skipped as off screen
        int particles = 0;  // drawn
        int lines = 0;
        int batches = 0;    // geometry calls
    };
    const FrameStats& LastFrame() const { return stats_; }

    // Renderer components enrol while enabled.
    void Register(SpriteRenderer* r);
    void Unregister(SpriteRenderer* r);
    void Register(ParticleSystem* p);
    void Unregister(ParticleSystem* p);
    void Register(LineRenderer* l);
    void Unregister(LineRenderer* l);
    void Register(ScreenOverlay* o);
    void Unregister(ScreenOverlay* o);
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    struct Item {
        int layer, order;
        float y;
        std::uint64_t seq;
        int kind;  // 0 sprite, 1 particles, 2 line
        void* object;
    };
    template <typename T>
    static void Enrol(std::vector<T*>& list, T* item);
    template <typename T>
    static void Withdraw(std::vector<T*>& list, T* item);

    void DrawWorld(SDL_Renderer* r, Camera& cam);
    void EmitSprite(SDL_Renderer* r, Camera& cam, SpriteRenderer& s);
    void EmitParticles(SDL_Renderer* r, Camera& cam, ParticleSystem& p);
    void EmitLine(SDL_Renderer* r, Camera& cam, LineRenderer& l);
    void Quad(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint pos[4], const SDL_FPoint uv[4], SDL_Color c);
    // A sprite's quad, cut where its material's texture offset wraps the texture.
    void SpriteQuads(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint pos[4], Vec2 textureOffset, SDL_Color c);
    void Flush(SDL_Renderer* r);
    void DrawDebug(SDL_Renderer* r, Camera* cam);

    std::vector<SpriteRenderer*> sprites_;
    std::vector<ParticleSystem*> particles_;
    std::vector<LineRenderer*> lines_;
    std::vector<ScreenOverlay*> overlays_;
    std::vector<Item> items_;
    std::vector<ScreenOverlay*> overlayOrder_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<std::pair<int, std::function<void(SDL_Renderer*)>>> afterWorld_;
    std::vector<std::pair<int, std::function<void(DebugDraw&)>>> debugDrawers_;
    std::vector<std::pair<int, std::function<void()>>> beforeWorld_;
    int nextToken_ = 1;
    DebugDraw debug_;
    std::vector<SDL_FPoint> debugPoints_;
    SDL_Renderer* target_ = nullptr;
    SDL_Renderer* lastRenderer_ = nullptr;
    int windowListener_ = 0;
    bool debugView_ = false;
    bool ySort_ = true;
    float smoothedFrameMs_ = 0;
    FrameStats stats_;
};

}  // namespace engine::render
