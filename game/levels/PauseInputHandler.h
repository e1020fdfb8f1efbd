#pragma once
// The pause key of a level: the "Pause" action (Escape, the gamepad's start button) resumes
// when the pause panel is up and the game is paused, and pauses otherwise. A level also
// pauses by itself when the window loses focus or a gamepad is unplugged, so a player who
// looks away or whose pad drops out does not come back to a lost fight.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::input {
class InputActions;
class InputAction;
}  // namespace engine::input

namespace game {

class PauseMenu;

class PauseInputHandler : public engine::Component {
public:
    engine::Ref<PauseMenu> pauseMenu;
    engine::input::InputAction* pauseAction = nullptr;  // "Move/Pause" of the handler's own controls

    // The key's rule: resume an open pause, otherwise pause.
    void OnPause();

    PauseInputHandler();
    ~PauseInputHandler() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Focus lost or a pad unplugged: pause a running level, leave anything else alone.
    void PauseRunningLevel();

    std::unique_ptr<engine::input::InputActions> controls_;
    engine::Connection performed_, focus_, pads_;
};

}  // namespace game
