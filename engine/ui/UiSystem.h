#pragma once
// The UI's frame-loop system (engine.GetOrCreateSystem<UiSystem>(), made by the first Canvas
// or EventSystem): it lays out every canvas, feeds queued input to the current EventSystem
// at the start of each frame, and draws every active canvas in sorting order after the world.
//
// Drawing goes to the window's renderer, or to the target set with SetRenderTarget (tests and
// screenshots draw off screen). Headless runs lay out, raycast and handle events exactly the
// same; nothing is drawn and no texture is made.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiPainter.h"

struct SDL_Renderer;
union SDL_Event;

namespace engine::ui {

class Canvas;
class EventSystem;
class Selectable;

class UiSystem : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;

    // The system of the running engine, or null.
    static UiSystem* Current();
    // The system of the running engine, made on first use.
    static UiSystem& Get();

    void BeginFrame() override;
    void Render() override;

    // Screen size in pixels: the render target's output size, else (headless) the size set
    // here, 1920 x 1080 unless changed.
    Vec2 ScreenSize() const;
    void SetHeadlessScreenSize(Vec2 pixels) { headlessScreen_ = pixels; }

    // Draws into this renderer instead of the window's (null: back to the window's). Textures
    // made for the old target are released while it still exists.
    void SetRenderTarget(SDL_Renderer* renderer);
    SDL_Renderer* CurrentRenderer() const;
    // Lays out and draws every canvas now into the current renderer.
    void DrawCanvases();

    void RebuildLayouts();

    // Input.
    void QueueInput(const UiInput& input) { queue_.push_back(input); }
    // Translates one SDL event into queued UI input (window events arrive here by themselves).
    void HandleSdlEvent(const SDL_Event& event);

    // Registries kept by the components themselves.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Active canvases, in drawing order (ascending sorting order, then creation).
    const std::vector<Canvas*>& CanvasesInOrder();
    long NextCanvasIndex() { return nextCanvasIndex_++; }

    void AddEventSystem(EventSystem* es);
    void RemoveEventSystem(EventSystem* es);
    EventSystem* CurrentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

    void AddSelectable(Selectable* s);
    void RemoveSelectable(Selectable* s);
    // Active and enabled selectables, in the order they were enabled.
    const std::vector<Selectable*>& Selectables() const { return selectables_; }

    // While set, arrow-key and gamepad navigation from a control inside this object stays
    // inside it: a modal panel's controls never lead to the screen under its backdrop.
    void SetNavigationScope(SceneObject* root) { navigationScope_ = root; }
    SceneObject* NavigationScope() const { return navigationScope_.Get(); }

    FontLibrary& Fonts() { return fonts_; }
    UiPainter& Painter() { return painter_; }

private:
    bool RendererAlive(SDL_Renderer* r) const;

    FontLibrary fonts_;
    UiPainter painter_;
    SDL_Renderer* target_ = nullptr;
    Vec2 headlessScreen_{1920, 1080};
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> ordered_;
    bool orderDirty_ = true;
    long nextCanvasIndex_ = 0;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Selectable*> selectables_;
    std::vector<UiInput> queue_;
    std::vector<UiInput> processing_;
    int listenerToken_ = 0;
    Ref<SceneObject> navigationScope_;
};

}  // namespace engine::ui
