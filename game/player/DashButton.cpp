/*
 * Ties the on-screen button to the hero's dash: Start finds both and adds the click listener,
 * which runs ExecuteDash, and OnDestroy takes the listener off again.
 */
#include "game/player/DashButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/player/PlayerMovement.h"

namespace game {

void DashButton::Start() {
    dashButton = GetComponent<engine::ui::Button>();
    playerMovement = engine::FindObjectOfType<PlayerMovement>();
    // The listener is tagged with this, so a repeated Start does not add it twice and OnDestroy
    // can find it again.
    if (auto* b = dashButton.Get(); b && !b->onClick.HasListenersOf(this))
        b->onClick.AddListener([this] { ExecuteDash(); }, this);
}

void DashButton::OnDestroy() {
    if (auto* b = dashButton.Get()) b->onClick.RemoveListenersOf(this);
}

void DashButton::ExecuteDash() {
    PlayerMovement* movement = playerMovement.Get();
    if (!movement) {
        engine::Log::Error("PlayerMovement component not found on the Player object!");
        return;
    }
    movement->Dash();
}

}  // namespace game
