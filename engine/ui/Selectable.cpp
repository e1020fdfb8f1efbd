/*
 * Tracks whether a control is hovered, pressed, selected or disabled, tints its graphics to match,
 * and moves the selection between controls. Pointer handlers only set flags, while selection is
 * read from the EventSystem; CurrentSelectionState combines them when ApplyTransition runs.
 * Navigation goes from OnMove through a FindSelectableOn method to Navigate, with FindSelectable
 * searching the controls that OnEnable registered with the UiSystem.
 */
#include "engine/ui/Selectable.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Color Selectable::ColorBlock::For(SelectionState s) const {
    switch (s) {
        case SelectionState::Highlighted: return highlighted;
        case SelectionState::Pressed: return pressed;
        case SelectionState::Selected: return selected;
        case SelectionState::Disabled: return disabled;
        default: return normal;
    }
}

// Has to run before OnEnable and OnDisable, which use system_ without a check.
void Selectable::Awake() {
    system_ = &UiSystem::Get();
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { system_->AddSelectable(this); }

void Selectable::OnDisable() {
    system_->RemoveSelectable(this);
    // A disabled control may miss the matching exit or release, and stale flags would show it as
    // hovered or pressed when it returns.
    pointerInside_ = pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(Object()).interactable;
}

bool Selectable::IsSelected() const {
    EventSystem* es = EventSystem::Current();
    return es && es->CurrentSelected() == &Object();
}

// The order of the tests is the priority. A press shows only while the pointer is inside, so
// sliding off drops the pressed look and sliding back restores it until release.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_ && pointerInside_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Writes the tints at once, without a fade; a changed flag becomes visible only when this runs.
// Other transition modes leave the colours untouched.
void Selectable::ApplyTransition() {
    if (transition != Transition::ColorTint) return;
    SelectionState s = CurrentSelectionState();
    if (Graphic* g = targetGraphic.Get()) {
        g->tint = colors.For(s);
        if (tintOutline)
            if (auto* img = dynamic_cast<Image*>(g)) img->outlineTint = outlineColors.For(s);
    }
    if (Graphic* label = labelGraphic.Get()) label->tint = labelColors.For(s);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // Does nothing while the EventSystem is already changing the selection, so a selection
    // callback cannot start another change from inside it.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelected(&Object());
}

// Finds the best control in a direction by comparing centres on screen, so controls under
// different parents can be compared. Returns null when nothing suitable lies ahead.
Selectable* Selectable::FindSelectable(Vec2 dir) const {
    dir = dir.Normalized();
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !system_) return nullptr;
    Rect mine = rt->ScreenRect();
    // From the point on this control's edge in the direction of travel.
    Vec2 from = mine.Center() + Vec2{dir.x * mine.w * 0.5f, dir.y * mine.h * 0.5f};
    float best = -std::numeric_limits<float>::infinity();
    Selectable* bestSel = nullptr;
    const SceneObject* scope = system_->NavigationScope();
    auto inScope = [scope](const Selectable& s) {
        return &s.Object() == scope || s.Object().GetTransform().IsChildOf(scope->GetTransform());
    };
    // A control outside the scope searches everywhere; otherwise the selection could get only into
    // the scope's controls from there. Clearing scope also keeps inScope from being called with
    // null.
    if (scope && !inScope(*this)) scope = nullptr;
    for (Selectable* s : system_->Selectables()) {
        if (s == this || s->navigation.mode == Navigation::Mode::None) continue;
        if (scope && !inScope(*s)) continue;
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        auto* srt = s->GetComponent<RectTransform>();
        if (!srt) continue;
        Vec2 to = srt->ScreenRect().Center() - from;
        float dot = Vec2::Dot(dir, to);
        // Skips whatever lies behind the starting edge or exactly level with it.
        if (dot <= 0) continue;
        // Dividing by the squared distance favours near and well-aligned targets: one 100 straight
        // ahead scores 100 / 10000 = 0.01, one at 100 ahead and 100 aside 100 / 20000 = 0.005. The
        // floor limits the score when the centre almost touches the starting point.
        float score = dot / std::max(to.SqrMagnitude(), 1e-4f);
        // On equal scores the control listed first stays.
        if (score > best) {
            best = score;
            bestSel = s;
        }
    }
    return bestSel;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // Explicit links are final: an empty one means no move, with no search in its place. The other
    // three directions work the same way.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({-1, 0});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({1, 0});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({0, -1});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({0, 1});
    return nullptr;
}

// Explicit links have not been filtered, so the target is checked here. Without a usable target
// the event stays unused, leaving it for a surrounding scroll view to take as a step.
void Selectable::Navigate(AxisEventData& e, Selectable* target) {
    if (!target || !target->IsActiveAndEnabled() || !target->IsInteractable()) return;
    e.Use();
    target->Select();
}

void Selectable::OnMove(AxisEventData& e) {
    switch (e.moveDir) {
        case MoveDirection::Left: Navigate(e, FindSelectableOnLeft()); break;
        case MoveDirection::Right: Navigate(e, FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(e, FindSelectableOnUp()); break;
        case MoveDirection::Down: Navigate(e, FindSelectableOnDown()); break;
        default: break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) {
        if (EventSystem* es = EventSystem::Current()) es->SetSelected(&Object());
    }
    // Set even on a control that is not interactable; CurrentSelectionState reports Disabled
    // before it looks at this flag.
    pressed_ = true;
}

// Clears the press wherever the pointer is; hovering is tracked separately by enter and exit.
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = false;
}

// Nothing to store here, since IsSelected asks the EventSystem each time.
void Selectable::OnSelect(BaseEventData&) {}
void Selectable::OnDeselect(BaseEventData&) {}

}  // namespace engine::ui
