#pragma once
// A small menu for a level's build: a Next button that opens the scene after the last
// completed level, and a Menu button that leaves for the first scene behind an "are you
// sure?" panel. Leaving counts as the hero falling, as the crystal manager is told, and the
// run is put back as the pause menu's exit puts it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BuildMenu : public engine::Component {
public:
    static constexpr int kFirstScene = 0;

    engine::Ref<engine::SceneObject> areYouSureMenu;

    // The build index after "LastCompletedLevel"; the first scene when the build has no such
    // scene (or the stored value is not one a build could have).
    static int NextSceneIndex(int sceneCount);

    void StartNextLevel();
    void ReturnToMainMenu() { ShowAreYouSureMenu(); }
    void ConfirmYes();
    void ConfirmNo() { HideAreYouSureMenu(); }
    void ShowAreYouSureMenu();
    void HideAreYouSureMenu();

    void Awake() override { HideAreYouSureMenu(); }
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"StartNextLevel", &BuildMenu::StartNextLevel},
                           {"ReturnToMainMenu", &BuildMenu::ReturnToMainMenu},
                           {"ConfirmYes", &BuildMenu::ConfirmYes},
                           {"ConfirmNo", &BuildMenu::ConfirmNo},
                           {"ShowAreYouSureMenu", &BuildMenu::ShowAreYouSureMenu},
                           {"HideAreYouSureMenu", &BuildMenu::HideAreYouSureMenu}});
    }

private:
    void SetPanel(bool shown);
};

}  // namespace game
