/*
 * Turns SDL events into UI input and drives the layout, input and drawing of the registered
 * canvases. Events arrive through a window listener and wait in queue_ until BeginFrame, which
 * lays out the canvases and hands the whole batch to the current event system. Drawing lays out
 * again, applies the selectables' transitions and walks the canvases in order. The painter's
 * textures belong to one renderer, so several methods check whether that renderer still exists
 * before touching them. The registries hold plain pointers, so whatever is added has to be removed
 * before it is destroyed.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

UiSystem::UiSystem() {
    // A frame's taps and presses (both lists: they swap), so the first ones queue without growing.
    queue_.reserve(16);
    processing_.reserve(16);
    listenerToken_ = render::Window::AddEventListener([this](const SDL_Event& e) { HandleSdlEvent(e); });
}

UiSystem::~UiSystem() {
    render::Window::RemoveEventListener(listenerToken_);
    // SDL destroys a renderer's textures together with it, so they may be released only while that
    // renderer exists; otherwise the painter just forgets them.
    if (RendererAlive(painter_.Renderer()))
        painter_.ReleaseAll();
    else
        painter_.Abandon();
}

UiSystem* UiSystem::Current() {
    Engine* e = Engine::Instance();
    return e ? e->FindSystem<UiSystem>() : nullptr;
}

// Needs an engine instance to exist; Current is the one to call when there may be none.
UiSystem& UiSystem::Get() { return Engine::Instance()->GetOrCreateSystem<UiSystem>(); }

// Compares addresses without using r, so it can be asked about a renderer that has already been
// destroyed.
bool UiSystem::RendererAlive(SDL_Renderer* r) const {
    return r && (r == target_ || r == render::Window::NativeRenderer());
}

SDL_Renderer* UiSystem::CurrentRenderer() const { return target_ ? target_ : render::Window::NativeRenderer(); }

void UiSystem::SetRenderTarget(SDL_Renderer* renderer) {
    // Has to run before target_ changes, and before the caller destroys the old target. A painter
    // bound to the window's renderer keeps its textures here.
    if (painter_.Renderer() && painter_.Renderer() == target_) painter_.ReleaseAll();
    target_ = renderer;
}

Vec2 UiSystem::ScreenSize() const {
    if (SDL_Renderer* r = CurrentRenderer()) {
        int w = 0, h = 0;
        // SDL returns 0 on success. A failed query or an empty output falls through to the
        // headless size, so callers don't get a zero size from a renderer.
        if (SDL_GetRendererOutputSize(r, &w, &h) == 0 && w > 0 && h > 0)
            return {static_cast<float>(w), static_cast<float>(h)};
    }
    return headlessScreen_;
}

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

// Refills and returns the shared ordered_ list, so a reference or loop from an earlier call is
// disturbed by the next one, including the call inside RebuildLayouts.
const std::vector<Canvas*>& UiSystem::CanvasesInOrder() {
    ordered_.clear();
    for (Canvas* c : canvases_) {
        // A canvas nested in another one's tree is drawn as part of it.
        if (auto* rt = c->GetComponent<RectTransform>(); rt && rt->ParentRect()) continue;
        ordered_.push_back(c);
    }
    // Creation indexes are unique, so the order is total and a plain sort (which, unlike a
    // stable one, needs no scratch buffer each frame) gives the same result.
    std::sort(ordered_.begin(), ordered_.end(), [](const Canvas* a, const Canvas* b) {
        // Lower orders come first and are painted underneath. Canvases created as 0, 1, 2 with
        // sorting orders 0, 5, 0 come out as 0, 2, 1.
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->CreationIndex() < b->CreationIndex();
    });
    return ordered_;
}

void UiSystem::AddEventSystem(EventSystem* es) {
    // Adding again moves the entry to the back, which is the one CurrentEventSystem returns: with
    // A, B registered, adding A gives B, A and makes A current.
    std::erase(eventSystems_, es);
    eventSystems_.push_back(es);
}
void UiSystem::RemoveEventSystem(EventSystem* es) { std::erase(eventSystems_, es); }

void UiSystem::AddSelectable(Selectable* s) {
    if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end()) selectables_.push_back(s);
}
void UiSystem::RemoveSelectable(Selectable* s) { std::erase(selectables_, s); }

void UiSystem::RebuildLayouts() {
    for (Canvas* c : CanvasesInOrder()) LayoutRebuilder::RebuildCanvas(*c);
}

void UiSystem::BeginFrame() {
    // Layout comes before input, so the event system works with this frame's rectangles.
    RebuildLayouts();
    // Input queued while Process runs lands in the other vector: it waits for the next frame and
    // cannot reallocate the list being read.
    processing_.swap(queue_);
    queue_.clear();
    if (EventSystem* es = CurrentEventSystem())
        es->Process(processing_, Time::unscaledDeltaTime());
    // Runs without an event system too, so input that nobody could take is dropped instead of
    // piling up for a later one.
    processing_.clear();
}

void UiSystem::Render() {
    if (!CurrentRenderer()) return;
    DrawCanvases();
}

void UiSystem::DrawCanvases() {
    SDL_Renderer* r = CurrentRenderer();
    // Must precede Begin: the painter may still remember a renderer that is neither the target nor
    // the window's, whose textures must not be released any more.
    if (painter_.Renderer() && painter_.Renderer() != r && !RendererAlive(painter_.Renderer())) painter_.Abandon();
    painter_.Begin(r);
    if (!r) return;
    // Input handlers and game code may have changed the tree since BeginFrame, so the rectangles
    // are computed again before drawing.
    RebuildLayouts();
    for (Selectable* s : selectables_) s->ApplyTransition();
    for (Canvas* canvas : CanvasesInOrder()) {
        // These two mirror the clip last given to the painter, and each canvas starts out
        // unclipped.
        bool clipping = false;
        Rect currentClip;
        detail::WalkCanvas(*canvas, [&](SceneObject& o, const detail::WalkState& s) {
            // Leaves only this object's callback, skipping its graphics when the group makes them
            // fully transparent.
            if (s.group.alpha <= 0) return;
            for (const auto& c : o.Components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->IsActiveAndEnabled()) continue;
                // The painter is called only when the clip changes: three graphics in a row under
                // the same mask cost one SetClip. The rectangles are compared only while clipped,
                // since an unclipped state has none that matters.
                if (s.clipped != clipping || (s.clipped && !(s.clip == currentClip))) {
                    painter_.SetClip(s.clipped ? &s.clip : nullptr);
                    clipping = s.clipped;
                    currentClip = s.clip;
                }
                g->Draw(painter_, {s.ScreenRect(), s.group.alpha, s.PixelScale()});
            }
        });
        // Clears the last clip, so the next canvas really starts in the unclipped state its local
        // variables assume.
        if (clipping) painter_.SetClip(nullptr);
    }
}

namespace {
// Returns false and leaves d unset for other keys, so the caller may read d only after true.
// PadDirection works the same way.
bool ToDirection(SDL_Keycode k, MoveDirection& d) {
    switch (k) {
        case SDLK_LEFT: d = MoveDirection::Left; return true;
        case SDLK_RIGHT: d = MoveDirection::Right; return true;
        case SDLK_UP: d = MoveDirection::Up; return true;
        case SDLK_DOWN: d = MoveDirection::Down; return true;
        default: return false;
    }
}
bool PadDirection(Uint8 b, MoveDirection& d) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: d = MoveDirection::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: d = MoveDirection::Right; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: d = MoveDirection::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: d = MoveDirection::Down; return true;
        default: return false;
    }
}
PointerButton ToButton(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? PointerButton::Right : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle : PointerButton::Left;
}
}  // namespace

void UiSystem::HandleSdlEvent(const SDL_Event& e) {
    // Mouse coordinates are in window points; the UI works in renderer pixels.
    Vec2 scale{1, 1};
    if (SDL_Window* w = render::Window::NativeWindow()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        Vec2 px = ScreenSize();
        // A window 800 points wide with 1600 pixels of output gives a scale of 2, so a mouse x of
        // 100 becomes 200. Without a window, or with an empty one, the scale stays 1.
        if (ww > 0 && wh > 0) scale = {px.x / static_cast<float>(ww), px.y / static_cast<float>(wh)};
    }
    UiInput in;
    MoveDirection d;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (ToDirection(e.key.keysym.sym, d)) {
                if (down && e.key.repeat) return;  // held keys repeat on the UI's own timing
                in.kind = down ? UiInput::Kind::NavigatePress : UiInput::Kind::NavigateRelease;
                in.direction = d;
                in.source = UiInput::Source::Keyboard;
            } else if (down && !e.key.repeat &&
                       (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER || e.key.keysym.sym == SDLK_SPACE)) {
                in.kind = UiInput::Kind::Submit;
            } else if (down && !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                in.kind = UiInput::Kind::Cancel;
            } else {
                // Other keys, and the release or repeat of a submit or cancel key, queue nothing.
                return;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (PadDirection(e.cbutton.button, d)) {
                in.kind = down ? UiInput::Kind::NavigatePress : UiInput::Kind::NavigateRelease;
                in.direction = d;
                in.source = UiInput::Source::DPad;
            } else if (down && e.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
                in.kind = UiInput::Kind::Submit;
            } else if (down && e.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
                in.kind = UiInput::Kind::Cancel;
            } else {
                return;
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
            // The event reports a single axis, but the input carries the whole stick, so both axes
            // are read from the controller.
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which);
            if (!pad) return;
            in.kind = UiInput::Kind::StickAxis;
            // SDL axes run from -32768 to 32767, so a full push left or up gives a value slightly
            // below -1.
            in.value = {static_cast<float>(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)) / 32767.0f,
                        static_cast<float>(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)) / 32767.0f};
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as a mouse event under this id; letting it through would
            // count the touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as finger events
            in.kind = UiInput::Kind::PointerMove;
            in.position = {static_cast<float>(e.motion.x) * scale.x, static_cast<float>(e.motion.y) * scale.y};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            in.kind = e.type == SDL_MOUSEBUTTONDOWN ? UiInput::Kind::PointerDown : UiInput::Kind::PointerUp;
            in.button = ToButton(e.button.button);
            in.position = {static_cast<float>(e.button.x) * scale.x, static_cast<float>(e.button.y) * scale.y};
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            in.kind = UiInput::Kind::Scroll;
            in.value = {e.wheel.preciseX, e.wheel.preciseY};
            // SDL reports opposite signs for a flipped wheel, so negating them restores the normal
            // direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) in.value = -in.value;
            in.pointerId = -1;  // at the mouse's last position
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            Vec2 px = ScreenSize();
            in.kind = e.type == SDL_FINGERDOWN ? UiInput::Kind::PointerDown
                      : e.type == SDL_FINGERUP ? UiInput::Kind::PointerUp
                                               : UiInput::Kind::PointerMove;
            // Non-negative finger ids become 1 to 1000, clear of the -1 used for the wheel: finger
            // 1234 gives 235.
            in.pointerId = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
            // Finger coordinates are fractions of the window, so they take the pixel size and not
            // the mouse scale: 0.5 across 1920 pixels is 960.
            in.position = {e.tfinger.x * px.x, e.tfinger.y * px.y};
            break;
        }
        default: return;
    }
    QueueInput(in);
}

}  // namespace engine::ui
