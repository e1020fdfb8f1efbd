/*
 * Turns the pause key, a lost window focus and an unplugged gamepad into calls on PauseMenu. Awake
 * loads the handler's own controls, OnEnable connects the three sources, and OnDisable disconnects
 * them, so a disabled handler no longer reacts. The key can pause, resume or back out of the
 * dialog, while the two automatic triggers can only pause.
 */
#include "game/levels/PauseInputHandler.h"

#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "game/levels/PauseMenu.h"

namespace game {

// Defined here because the unique_ptr member needs the complete InputActions type, which the
// header only forward-declares.
PauseInputHandler::PauseInputHandler() = default;
PauseInputHandler::~PauseInputHandler() = default;

void PauseInputHandler::Awake() {
    controls_ = engine::input::InputActions::Load("input/PlayerControls.json");
    if (controls_) pauseAction = controls_->FindAction("Move/Pause");
}

void PauseInputHandler::OnEnable() {
    if (pauseAction) {
        performed_ = pauseAction->performed.Connect([this](engine::input::InputAction&) { OnPause(); });
        pauseAction->Enable();
    }
    if (auto* input = engine::input::InputSystem::Current()) {
        focus_ = input->onFocusChanged.Connect([this](bool focused) {
            if (!focused) PauseRunningLevel();
        });
        pads_ = input->onGamepadConnectionChanged.Connect([this](int, bool connected) {
            if (!connected) PauseRunningLevel();
        });
    }
}

void PauseInputHandler::OnDisable() {
    performed_.Disconnect();
    focus_.Disconnect();
    pads_.Disconnect();
    if (pauseAction) pauseAction->Disable();
}

void PauseInputHandler::OnPause() {
    PauseMenu* menu = pauseMenu.Get();
    if (!menu) return;
    // Over the confirmation the key means "no", back to the panel.
    if (menu->DialogShown()) {
        menu->ConfirmNo();
        return;
    }
    // Both tests must hold: when another screen has stopped time and no panel is up, the key opens
    // the pause.
    if (menu->PanelShown() && engine::Time::timeScale() == 0) menu->Resume();
    else menu->Pause();
}

void PauseInputHandler::PauseRunningLevel() {
    PauseMenu* menu = pauseMenu.Get();
    // A time scale of 0 means something already holds the game, so no panel opens over it.
    if (menu && !menu->IsPaused() && engine::Time::timeScale() > 0) menu->Pause();
}

}  // namespace game
