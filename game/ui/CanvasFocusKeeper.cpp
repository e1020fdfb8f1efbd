/*
 * Restricted keepers enrol on a roll owned by the engine when enabled and leave it when disabled.
 * In LateUpdate each asks Holder for the one keeper that may act this frame; the others return
 * without touching the selection. The holder sets the navigation scope to its root, remembers a
 * good selection in lastValid_, and replaces a bad one. Keepers that are not restricted skip the
 * roll and act on their own.
 */
#include "game/ui/CanvasFocusKeeper.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

using engine::ui::Selectable;

// The engine's enabled restricted keepers, and this frame's holder once chosen.
struct KeeperRoll {
    std::vector<CanvasFocusKeeper*> keepers;
    // Grows with every enrolment, so a higher number means enabled later; numbers are not reused.
    long nextEnrolment = 1;
    // Frame number of the last choice; -1 matches no frame and forces a new choice.
    long chosenFrame = -1;
    engine::Ref<CanvasFocusKeeper> holder;
};

KeeperRoll& Roll() { return engine::Engine::Instance()->Owned<KeeperRoll>(); }

// Inactive children are walked too, but IsPickable turns their controls down because it asks for
// activity in the whole hierarchy. A control that fails the test does not hide those below it.
Selectable* FirstValidUnder(const engine::Transform& t) {
    for (engine::Transform* child : t.Children()) {
        if (auto* s = child->Owner().GetComponent<Selectable>(); CanvasFocusKeeper::IsPickable(s)) return s;
        if (Selectable* deeper = FirstValidUnder(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

bool CanvasFocusKeeper::IsSelectableValid(const Selectable* control) {
    return control && control->IsActiveAndEnabled() && control->Object().ActiveInHierarchy() && control->IsInteractable();
}

bool CanvasFocusKeeper::IsPickable(const Selectable* control) {
    // The marker is looked for on the control's own object, not on its parents.
    return IsSelectableValid(control) && !control->GetComponent<NoKeyboardFocus>();
}

Selectable* CanvasFocusKeeper::FindFirstValidSelectable(const engine::SceneObject& root) {
    if (auto* s = root.GetComponent<Selectable>(); IsPickable(s)) return s;
    return FirstValidUnder(root.GetTransform());
}

CanvasFocusKeeper* CanvasFocusKeeper::Holder() {
    KeeperRoll& roll = Roll();
    const long frame = engine::Time::frameCount();
    // The first call in a frame pays for the search and later ones reuse its result. A null result
    // is not reused: while no keeper qualifies, each call searches again.
    if (roll.chosenFrame == frame && roll.holder) return roll.holder.Get();
    roll.chosenFrame = frame;
    CanvasFocusKeeper* best = nullptr;
    int bestOrder = 0;
    for (CanvasFocusKeeper* k : roll.keepers) {
        if (!k->focusRoot || !FindFirstValidSelectable(*k->focusRoot)) continue;
        const int order = k->CanvasOrder();
        // Orders 10, 20 and 20 with enrolments 7, 2 and 5: the second keeper displaces the first
        // on order, then the third displaces the second on enrolment.
        if (!best || order > bestOrder || (order == bestOrder && k->enrolment_ > best->enrolment_)) {
            best = k;
            bestOrder = order;
        }
    }
    roll.holder = best;
    return best;
}

void CanvasFocusKeeper::Awake() {
    if (!focusRoot) focusRoot = &Object();
}

void CanvasFocusKeeper::OnEnable() {
    if (restrictToRoot) {
        KeeperRoll& roll = Roll();
        enrolment_ = roll.nextEnrolment++;
        roll.keepers.push_back(this);
        // Drops the choice already made this frame, so a panel that has just opened can take the
        // focus at once.
        roll.chosenFrame = -1;
    }
    if (pickOnEnable) PickFirstSelectable();
}

void CanvasFocusKeeper::OnDisable() {
    KeeperRoll& roll = Roll();
    // Done whatever restrictToRoot says now, as the flag may have changed since enrolment; erasing
    // a keeper that is not on the roll does nothing.
    std::erase(roll.keepers, this);
    roll.chosenFrame = -1;
}

void CanvasFocusKeeper::PickFirstSelectable() {
    // The default wins even if it lies outside focusRoot. When neither it nor the search gives a
    // control, the current selection stays as it is.
    if (IsPickable(defaultFirst.Get())) return SetSelection(defaultFirst.Get());
    if (focusRoot)
        if (Selectable* first = FindFirstValidSelectable(*focusRoot)) SetSelection(first);
}

void CanvasFocusKeeper::SetSelection(Selectable* control) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events || !control) return;
    events->SetFirstSelected(&control->Object());
    events->SetSelected(&control->Object());
    // Recorded only when an event system took the selection, and without testing that the control
    // is pickable: callers do that.
    lastValid_ = control;
}

bool CanvasFocusKeeper::InRoot(const engine::SceneObject& object) const {
    const engine::SceneObject* root = focusRoot.Get();
    return root && (&object == root || object.GetTransform().IsChildOf(root->GetTransform()));
}

int CanvasFocusKeeper::CanvasOrder() const {
    const engine::SceneObject* root = focusRoot.Get();
    const auto* canvas = root ? root->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    // A root outside any canvas ranks as order 0, level with a canvas left at 0.
    return canvas ? canvas->sortingOrder : 0;
}

void CanvasFocusKeeper::LateUpdate() {
    if (!keepSelectionWhileEnabled) return;
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events || events->AlreadySelecting()) return;
    engine::SceneObject* current = events->CurrentSelected();
    auto* currentControl = current ? current->GetComponent<Selectable>() : nullptr;
    if (restrictToRoot) {
        CanvasFocusKeeper* holder = Holder();
        if (!holder) {
            // No panel shows a control: a hidden or disabled selection is dropped rather than
            // kept for Enter to press. The first keeper on the roll does it, once.
            if (Roll().keepers.front() != this) return;
            if (current && !IsSelectableValid(currentControl)) events->SetSelected(nullptr);
            if (auto* ui = engine::ui::UiSystem::Current()) ui->SetNavigationScope(nullptr);
            return;
        }
        if (holder != this) return;
        if (auto* ui = engine::ui::UiSystem::Current()) ui->SetNavigationScope(focusRoot.Get());
    }
    // IsPickable rejects null, so current is known to exist before InRoot dereferences it.
    if (IsPickable(currentControl) && (!restrictToRoot || InRoot(*current))) {
        // Remembered so that, given back the focus after a modal panel, the player lands on
        // the control they left rather than on the first one.
        lastValid_ = currentControl;
        return;
    }
    // A remembered control that has been hidden or disabled is forgotten for good, so its return
    // does not pull the focus back to it.
    if (!IsPickable(lastValid_.Get())) lastValid_.Reset();
    Selectable* pick = IsPickable(defaultFirst.Get()) ? defaultFirst.Get() : lastValid_.Get();
    if (!pick && focusRoot) pick = FindFirstValidSelectable(*focusRoot);
    if (pick)
        SetSelection(pick);
    else if (current)
        events->SetSelected(nullptr);
}

}  // namespace game
