/*
 * Two routines share firstSelectable_: a one-shot that waits, searches the root and selects what
 * it finds, and a loop that checks the selection at the end of each frame and restores it.
 * Enabling starts either or both, as the flags say; disabling stops the loop. The loop reuses the
 * remembered control while it is still usable and searches again only when it is not.
 */
#include "game/ui/AutoSelectFirstUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace game {
namespace {

using engine::ui::Selectable;

bool Usable(const Selectable* s) { return s && s->IsActiveAndEnabled() && s->IsInteractable(); }

// Depth first: a child's own control wins over those below it, and an inactive child is skipped
// with its whole subtree.
Selectable* FirstUsableUnder(const engine::Transform& t) {
    for (engine::Transform* child : t.Children()) {
        if (!child->Owner().ActiveSelf()) continue;
        if (auto* s = child->Owner().GetComponent<Selectable>(); Usable(s)) return s;
        if (Selectable* deeper = FirstUsableUnder(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

Selectable* AutoSelectFirstUI::FindFirstSelectable(const engine::SceneObject& root) {
    // The ancestors are checked once here, which is why the descent below needs to look only at
    // each child's own active flag.
    if (!root.ActiveInHierarchy()) return nullptr;
    if (auto* s = root.GetComponent<Selectable>(); Usable(s)) return s;
    return FirstUsableUnder(root.GetTransform());
}

void AutoSelectFirstUI::OnEnable() {
    if (selectOnEnable) StartRoutine(SelectAfterDelay());
    if (keepSelectionWhileEnabled) {
        // The old loop is stopped before its handle is overwritten, or it could no longer be
        // stopped from here.
        StopRoutine(keepRoutine_);
        keepRoutine_ = StartRoutine(KeepSelection());
    }
}

void AutoSelectFirstUI::OnDisable() { StopRoutine(keepRoutine_); }

void AutoSelectFirstUI::SelectNow() { StartRoutine(SelectAfterDelay()); }

engine::Routine AutoSelectFirstUI::SelectAfterDelay() {
    if (delay > 0)
        co_await engine::WaitRealtime(delay);
    else
        co_await engine::EndOfFrame();
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) co_return;
    Selectable* first = FindFirstSelectable(Root());
    if (!first) {
        events->SetSelected(nullptr);
        co_return;
    }
    firstSelectable_ = first;
    if (alsoSetFirstSelected) events->SetFirstSelected(&first->Object());
    events->SetSelected(&first->Object());
}

engine::Routine AutoSelectFirstUI::KeepSelection() {
    for (;;) {
        co_await engine::EndOfFrame();
        if (!IsActiveAndEnabled()) co_return;
        engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
        if (!events) continue;
        engine::SceneObject* current = events->CurrentSelected();
        engine::SceneObject& rootObject = Root();
        // The root itself counts as inside, hence its separate test. With the restriction off
        // nothing strays, and only a missing selection is replaced.
        const bool strayed = current && restrictSelectionToThisRoot && current != &rootObject &&
                             !current->GetTransform().IsChildOf(rootObject.GetTransform());
        if (current && !strayed) continue;
        if (!Usable(firstSelectable_.Get()) || !firstSelectable_->Object().ActiveInHierarchy())
            firstSelectable_ = FindFirstSelectable(rootObject);
        if (Selectable* first = firstSelectable_.Get()) {
            if (alsoSetFirstSelected) events->SetFirstSelected(&first->Object());
            events->SetSelected(&first->Object(), /*sendEvents=*/false);
        }
    }
}

}  // namespace game
