/*
 * Each enable starts a routine that waits, finds the first selectable under searchRoot or this
 * object, and hands it to the event system. If either is missing, the routine ends without
 * touching the selection.
 */
#include "game/ui/UIFocusBootstrap.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/ui/AutoSelectFirstUI.h"

namespace game {

void UIFocusBootstrap::OnEnable() { StartRoutine(SelectFirst()); }

engine::Routine UIFocusBootstrap::SelectFirst() {
    if (delay > 0)
        co_await engine::WaitRealtime(delay);
    else
        co_await engine::NextFrame();
    // Looked up after the wait, so an event system created in the meantime is found.
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) co_return;
    engine::ui::Selectable* first = AutoSelectFirstUI::FindFirstSelectable(searchRoot ? *searchRoot : Object());
    if (!first) co_return;
    if (alsoSetFirstSelected) events->SetFirstSelected(&first->Object());
    events->SetSelected(&first->Object());
}

}  // namespace game
