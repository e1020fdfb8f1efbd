#pragma once
// Keeps the keyboard and gamepad selection on a valid, visible control of its panel, so a
// menu never sits with nothing selected (a gamepad would have nothing to move from) or with a
// hidden control selected (Enter would press something the player cannot see).
//
// One keeper at a time holds the focus: among enabled keepers restricted to their root, the
// one whose root shows a valid control and lies on the highest canvas (the latest enabled on
// a tie). A modal panel over the HUD thus takes the focus while it shows and hands it back
// when it hides, instead of two keepers pulling the selection to and fro every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace game {

// On a control (or a canvas): play's own controls, which keyboard and gamepad focus never
// lands on. Space and the gamepad's south button dash during play; a focused HUD button (the
// pause button, the dash button) would turn every dash into a press of it.
class NoKeyboardFocus : public engine::Component {};

class CanvasFocusKeeper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> focusRoot;  // empty: this object
    engine::Ref<engine::ui::Selectable> defaultFirst;
    bool pickOnEnable = true;
    bool keepSelectionWhileEnabled = true;
    bool restrictToRoot = true;

    void PickFirstSelectable();
    void SetSelection(engine::ui::Selectable* control);
    // Exists, enabled, interactable and its object active in the hierarchy.
    static bool IsSelectableValid(const engine::ui::Selectable* control);
    // Valid and not marked NoKeyboardFocus: a control the keeper may choose.
    static bool IsPickable(const engine::ui::Selectable* control);
    // The first pickable control among every descendant of root (inactive ones searched too),
    // in hierarchy order.
    static engine::ui::Selectable* FindFirstValidSelectable(const engine::SceneObject& root);
    engine::ui::Selectable* LastValid() const { return lastValid_.Get(); }
    // The restricted keeper that holds the focus this frame, or null.
    static CanvasFocusKeeper* Holder();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool InRoot(const engine::SceneObject& object) const;
    int CanvasOrder() const;

    engine::Ref<engine::ui::Selectable> lastValid_;
    long enrolment_ = 0;
};

}  // namespace game
