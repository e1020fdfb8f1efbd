#pragma once
// A bar beside a scroll view that shows which part of the content is in view and lets a finger
// or the mouse move it: the handle's length along the bar is the visible share of the content
// (size, 0..1) and its place the scroll position (value, 0..1 from the left or the top).
// Pressing the bar puts the handle's centre under the pointer; dragging follows it.
//
// It takes no keyboard focus: by keyboard and gamepad a list scrolls by moving the selection
// through its items, which the scroll view keeps in view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Scrollbar : public Component,
                  public IPointerDownHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, TopToBottom };

    // Lives in the "Sliding Area" whose rectangle it travels; its anchors along the bar are
    // set from value and size, its size across the bar (and any sizeDelta) is the builder's.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;  // raised when the player moves the bar

    float Value() const { return value_; }
    void SetValue(float v);  // raises onValueChanged when the value changes
    void SetValueWithoutNotify(float v);
    float Size() const { return size_; }
    void SetSize(float s);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    void UpdateVisuals();

private:
    void SetFromPointer(Vec2 screenPoint);
    bool Horizontal() const { return direction == Direction::LeftToRight; }

    float value_ = 0, size_ = 0.2f;
};

}  // namespace engine::ui
