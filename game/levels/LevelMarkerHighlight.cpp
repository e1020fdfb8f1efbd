/*
 * Switches the glow object on or off; each enable takes the state from the event system's current
 * selection, without waiting for a select event.
 */
#include "game/levels/LevelMarkerHighlight.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace game {

void LevelMarkerHighlight::Show(bool on) {
    if (engine::SceneObject* fx = selectedFX.Get()) fx->SetActive(on);
}

void LevelMarkerHighlight::OnEnable() {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    Show(events && events->CurrentSelected() == &Object());
}

}  // namespace game
