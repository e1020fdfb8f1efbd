/*
 * On each enable, makes the target both the event system's first selection and its current one; if
 * either is missing, nothing changes.
 */
#include "game/ui/SelectOnEnable.h"

#include "engine/ui/EventSystem.h"

namespace game {

void SelectOnEnable::OnEnable() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    engine::SceneObject* control = target.Get();
    if (!events || !control) return;
    events->SetFirstSelected(control);
    events->SetSelected(control);
}

}  // namespace game
