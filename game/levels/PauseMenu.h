#pragma once
// The pause panel of a level and its "are you sure?" dialog. Pause stops game time, Resume
// puts back the time scale the pause found (so pausing over the level-up menu returns to the
// menu, still paused). From the panel the player can retry the level or leave to the main
// menu, each after a confirmation; in a story level both put the run back as it was when
// the level was entered, in a quick game the retry starts the session over.
//
// The pause is refused while the death screen holds the level frozen: a dead hero must not
// be resumed into a running level.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Before a level is left for the main menu mid-play: a story run goes back to how it was when
// the level began (what was earned in it is not kept), a quick session ends and gives the
// story run back.
void PutRunBackBeforeLeavingForTheMenu();

class PauseMenu : public engine::Component {
public:
    static constexpr std::string_view kMainMenuScene = "MainMenu";

    engine::Ref<engine::SceneObject> pauseMenu;
    engine::Ref<engine::SceneObject> areYouSureMenu;
    bool isExitToMenu = false;  // the pending confirmation leaves (true) or retries (false)

    void Pause();
    void Resume();
    void Menu();
    void Again();
    void ConfirmYes();
    void ConfirmNo();

    // The panel or its dialog is up.
    bool IsPaused() const { return paused_; }
    bool PanelShown() const;
    bool DialogShown() const;

    void Awake() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"Pause", &PauseMenu::Pause},
                           {"Resume", &PauseMenu::Resume},
                           {"Menu", &PauseMenu::Menu},
                           {"Again", &PauseMenu::Again},
                           {"ConfirmYes", &PauseMenu::ConfirmYes},
                           {"ConfirmNo", &PauseMenu::ConfirmNo}});
    }

private:
    void ShowConfirmation();

    bool paused_ = false;
    float timeScaleBeforePause_ = 1;
};

}  // namespace game
