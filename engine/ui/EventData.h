#pragma once
// What the event system tells a control when it delivers an event: the pointer's state for
// pointer events, the direction for navigation, the hit of a raycast.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;

enum class MoveDirection { Left, Up, Right, Down, None };

// The unit vector of a direction in screen space (y down: Up is (0, -1)).
inline Vec2 DirectionVector(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::Up: return {0, -1};
        case MoveDirection::Down: return {0, 1};
        default: return {};
    }
}

// One control under a screen point.
struct RaycastResult {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;  // of the canvas
    int depth = 0;         // draw order within the canvas; higher is on top
    Vec2 screenPosition;   // pixels
    bool IsValid() const { return object != nullptr; }
};

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
    int pointerId = 0;        // 0 = mouse, 1.. = touches
    PointerButton button = PointerButton::Left;
    Vec2 position;            // screen pixels
    Vec2 delta;               // pixels moved since the last event of this pointer
    Vec2 pressPosition;       // where the press began
    Vec2 scrollDelta;         // wheel notches (y > 0: away from the user)
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    SceneObject* pointerEnter = nullptr;  // the object under the pointer
    SceneObject* pointerPress = nullptr;  // the object that received the press
    SceneObject* rawPointerPress = nullptr;
    SceneObject* pointerClick = nullptr;
    SceneObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vec2 moveVector;
};

}  // namespace engine::ui
