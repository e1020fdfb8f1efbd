#pragma once
// Base of every control that can be selected, hovered and pressed (Button, Toggle, Slider,
// Dropdown). It keeps the control's state, tints its target graphic for that state, selects
// itself when pressed, and moves the selection to a neighbour on navigation.
//
// A control is interactable when its own switch is on and every canvas group above it
// allows interaction. Navigation picks, among the other active, interactable selectables,
// the one whose centre lies furthest along the direction from the edge of this control,
// relative to its squared distance (so near, well aligned neighbours win); Explicit mode
// uses the four assigned neighbours instead.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class Graphic;
class Image;
class UiSystem;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        Color For(SelectionState s) const;
    };
    static ColorBlock LabelDefaults() {
        ColorBlock b;
        b.highlighted = b.pressed = b.selected = Color::White();
        b.disabled = {0.62f, 0.63f, 0.66f, 0.8f};
        return b;
    }
    struct Navigation {
        enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
        Mode mode = Mode::Automatic;
        Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // Explicit only
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // defaults to the Graphic on this object
    // Optional second tint for the target's outline (an amber ring on the selected control).
    bool tintOutline = false;
    ColorBlock outlineColors;
    // Optional third tint, for the control's label (dimmed while disabled).
    Ref<Graphic> labelGraphic;
    ColorBlock labelColors = LabelDefaults();
    Navigation navigation;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // The own switch and every canvas group above.
    bool IsInteractable() const;

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const;

    // Makes this the current selection of the event system.
    void Select();
    Selectable* FindSelectable(Vec2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // Writes the tint of the current state into the target graphic (done before drawing).
    void ApplyTransition();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

protected:
    // Moves the selection to the target, if any, and uses the event.
    void Navigate(AxisEventData& e, Selectable* target);
    UiSystem* System() const { return system_; }

private:
    UiSystem* system_ = nullptr;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pressed_ = false;
};

}  // namespace engine::ui
