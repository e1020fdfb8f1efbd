/*
 * Opens the hint window with the game paused and resumes play when it closes, with the window's
 * own active flag as the record of whether it shows.
 */
#include "game/levels/LevelHint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void LevelHint::Start() {
    engine::SceneObject* window = hintWindow.Get();
    // Leaving before the time scale changes matters: a pause without a window would give the
    // player nothing to close.
    if (!window) {
        engine::Log::Error("HintWindow is not assigned in the inspector");
        return;
    }
    window->SetActive(true);
    engine::Time::SetTimeScale(0);
}

void LevelHint::CloseHint() {
    engine::SceneObject* window = hintWindow.Get();
    if (!window) {
        engine::Log::Error("HintWindow is not assigned when trying to close the hint");
        return;
    }
    window->SetActive(false);
    engine::Time::SetTimeScale(1);
}

bool LevelHint::IsShowing() const {
    const engine::SceneObject* window = hintWindow.Get();
    return window && window->ActiveSelf();
}

}  // namespace game
