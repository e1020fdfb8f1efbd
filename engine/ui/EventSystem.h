#pragma once
// The scene's UI input hub: the current and the first selection, pointer, navigation,
// submit and cancel events, and raycasts through every canvas.
//
// One EventSystem per scene (the most recently enabled one is current). Every frame, at the
// frame's start, it handles the queued input in order (so two clicks within one frame are two
// clicks), repeats held navigation and refreshes what the mouse hovers. Everything runs on
// real time (Time::unscaledDeltaTime), so menus work while the time scale is 0.
//
// Input: in a window, SDL's keyboard (arrows, Enter, keypad Enter, Space, Escape, Android
// back), game controller (D-pad, left stick, south = submit, east = cancel), mouse, wheel and
// touch events arrive by themselves. Tests and the autoplay player use the Inject* calls,
// which go through the same queue.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiInput.h"

namespace engine::ui {

class Selectable;
class UiSystem;

class EventSystem : public Component {
public:
    float dragThreshold = 10;      // pixels a press travels before it becomes a drag
    float moveRepeatDelay = 0.5f;  // real seconds before a held direction repeats
    float moveRepeatRate = 0.1f;   // real seconds between repeats
    float stickDeadZone = 0.5f;    // left-stick deflection that counts as a direction
    bool sendNavigationEvents = true;

    // The current event system of the running engine, or null.
    static EventSystem* Current();

    SceneObject* CurrentSelected() const { return selected_.Get(); }
    SceneObject* FirstSelected() const { return firstSelected_.Get(); }
    void SetFirstSelected(SceneObject* object) { firstSelected_ = object; }
    // Deselects the old selection and selects the new one, sending deselect and select
    // events unless sendEvents is false. A call made from inside a select or deselect handler
    // is ignored (the selection is already changing).
    void SetSelected(SceneObject* object, bool sendEvents = true);
    bool AlreadySelecting() const { return selecting_; }

    // Every control under the point, topmost first: canvases by descending sorting order,
    // then by drawing order. Only canvases with a GraphicRaycaster take part.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
    // Whether the point lies over an active, interactable selectable (on a hit or a parent).
    bool IsPointerOverInteractive(Vec2 screenPoint) const;
    // Whether any pointer's press or hover currently rests on a UI object.
    bool IsPointerOverUi(int pointerId = 0) const;

    // Synthetic input (tests, autoplay). Handled at the start of the next frame, in order.
    void InjectNavigate(MoveDirection direction);        // one step
    void InjectNavigateHold(MoveDirection direction);    // held until released; repeats
    void InjectNavigateRelease(MoveDirection direction);
    void InjectStick(Vec2 deflection);                    // y down; zero releases
    void InjectSubmit();
    void InjectCancel();
    void InjectPointerDown(Vec2 screenPoint, int pointerId = 0, PointerButton button = PointerButton::Left);
    void InjectPointerMove(Vec2 screenPoint, int pointerId = 0);
    void InjectPointerUp(Vec2 screenPoint, int pointerId = 0, PointerButton button = PointerButton::Left);
    // Down and up at one point: a tap.
    void InjectClick(Vec2 screenPoint, int pointerId = 0);
    void InjectScroll(Vec2 screenPoint, Vec2 notches);

    // Called by the UiSystem each frame with the queued input.
    void Process(const std::vector<UiInput>& input, float unscaledDeltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        bool inUse = false;
        bool pressed = false;
        PointerEventData data;
        std::vector<Ref<SceneObject>> hovered;  // the hovered object and its parents
        Ref<SceneObject> enterRef, pressRef, rawPressRef, clickRef, dragRef;
    };

    Pointer& PointerFor(int id);
    void Queue(const UiInput& input);
    void HandlePointerDown(Pointer& p, const UiInput& in);
    void HandlePointerMove(Pointer& p, Vec2 position);
    void HandlePointerUp(Pointer& p, const UiInput& in);
    void HandleScroll(const UiInput& in);
    void UpdateHover(Pointer& p, SceneObject* newEnter);
    void RefreshPointer(Pointer& p);
    void Sync(Pointer& p);
    RaycastResult TopHit(Vec2 screenPoint);
    void SendMove(MoveDirection direction);
    void SendSubmit();
    void SendCancel();
    MoveDirection HeldDirection() const;
    void StepNavigationRepeat(float dt);

    UiSystem* system_ = nullptr;
    Ref<SceneObject> selected_;
    Ref<SceneObject> firstSelected_;
    bool selecting_ = false;
    bool startedSelection_ = false;
    std::array<Pointer, 11> pointers_{};  // the mouse and ten touches
    std::array<int, 11> pointerIds_{};
    // Held navigation: keys, D-pad and synthetic holds by direction, and the stick.
    std::array<std::array<bool, 4>, 3> held_{};
    MoveDirection lastPressed_ = MoveDirection::None;
    Vec2 stick_;
    MoveDirection repeatDirection_ = MoveDirection::None;
    float repeatTimer_ = 0;
    bool repeatFresh_ = false;
    mutable std::vector<RaycastResult> scratchHits_;
    std::vector<SceneObject*> scratchChain_;
};

}  // namespace engine::ui
