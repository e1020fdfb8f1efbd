/*
 * Runs the pause as a small state machine over two scene objects, the panel and the confirmation
 * dialog. Pause stores the time scale and sets it to 0, and Resume puts the stored value back.
 * Menu and Again record the pending choice in isExitToMenu and swap the panel for the dialog;
 * ConfirmNo swaps them back, and ConfirmYes reads the flag, puts the stats store in order and
 * loads a scene.
 */
#include "game/levels/PauseMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/DeathScreenFreeze.h"

namespace game {

void PauseMenu::Awake() {
    if (engine::SceneObject* panel = pauseMenu.Get()) panel->SetActive(false);
    else engine::Log::Error("Pause Menu is not assigned in the inspector");
    if (engine::SceneObject* dialog = areYouSureMenu.Get()) dialog->SetActive(false);
    else engine::Log::Error("Are You Sure Menu is not assigned in the inspector");
}

bool PauseMenu::PanelShown() const {
    const engine::SceneObject* panel = pauseMenu.Get();
    return panel && panel->ActiveInHierarchy();
}

bool PauseMenu::DialogShown() const {
    const engine::SceneObject* dialog = areYouSureMenu.Get();
    return dialog && dialog->ActiveInHierarchy();
}

void PauseMenu::Pause() {
    if (DeathScreenFreeze::AnyApplied()) return;
    if (engine::SceneObject* panel = pauseMenu.Get()) panel->SetActive(true);
    else engine::Log::Error("Pause Menu is not assigned when trying to pause");
    // A second Pause while paused keeps the time scale the first one found.
    if (!paused_) timeScaleBeforePause_ = engine::Time::timeScale();
    paused_ = true;
    engine::Time::SetTimeScale(0);
}

void PauseMenu::Resume() {
    if (engine::SceneObject* panel = pauseMenu.Get()) panel->SetActive(false);
    else engine::Log::Error("Pause Menu is not assigned when trying to resume");
    // Without a pause to end, the time scale belongs to whoever set it (the death screen).
    if (paused_) engine::Time::SetTimeScale(timeScaleBeforePause_);
    paused_ = false;
}

// Only the visible window changes here: paused_ stays true and time stays stopped, so IsPaused
// holds while PanelShown is false.
void PauseMenu::ShowConfirmation() {
    if (engine::SceneObject* panel = pauseMenu.Get()) panel->SetActive(false);
    if (engine::SceneObject* dialog = areYouSureMenu.Get()) dialog->SetActive(true);
}

void PauseMenu::Menu() {
    isExitToMenu = true;
    ShowConfirmation();
}

void PauseMenu::Again() {
    isExitToMenu = false;
    ShowConfirmation();
}

void PauseMenu::ConfirmNo() {
    if (engine::SceneObject* dialog = areYouSureMenu.Get()) dialog->SetActive(false);
    else engine::Log::Error("Are You Sure Menu is not assigned when trying to go back");
    if (engine::SceneObject* panel = pauseMenu.Get()) panel->SetActive(true);
    else engine::Log::Error("Pause Menu is not assigned when trying to go back");
}

void PauseMenu::ConfirmYes() {
    // The scene is being left, so the scale goes to 1 rather than to the stored value, which may
    // itself be 0 when the pause was opened over another menu.
    engine::Time::SetTimeScale(1);
    paused_ = false;
    auto& scenes = Object().GetEngine().Scenes();
    if (isExitToMenu) {
        PutRunBackBeforeLeavingForTheMenu();
        scenes.LoadScene(kMainMenuScene);
        return;
    }
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (GameModeContext::IsQuickGame()) {
        // The stats store is reset before the load, so the reloaded scene starts from the fresh
        // session.
        if (stats) stats->RestartQuickSession();
        scenes.LoadScene(scenes.ActiveSceneName());
        return;
    }
    if (stats) {
        // Restoring comes before clearing, since clearing first would drop the copy that the
        // restore needs.
        stats->RestoreSnapshotBeforeLevel();  // when one is held
        stats->ClearSnapshotBeforeLevel();
    }
    scenes.LoadScene(scenes.ActiveSceneBuildIndex());
}

// A free function, so that other ways out to the menu can use it without a PauseMenu. Without a
// stats store there is no run to put back, and it does nothing.
void PutRunBackBeforeLeavingForTheMenu() {
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return;
    if (GameModeContext::IsQuickGame()) {
        stats->EndQuickSessionAndRestoreStory();
        return;
    }
    stats->RestoreSnapshotBeforeLevel();  // when one is held
    stats->ClearSnapshotBeforeLevel();
}

}  // namespace game
