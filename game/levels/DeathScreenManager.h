#pragma once
// The death screen's three answers:
//   Continue    the hero gets back up where it fell, with full health and 3 s of
//               invulnerability, after a rewarded video (free without the ads manager); a
//               skill menu that opened in the moment of the fall still holds the level;
//   Play again  the level starts over from the run as it was when the level was entered;
//   Leave       back to the story map, keeping whatever the run gained before the death.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DeathScreenManager : public engine::Component {
public:
    static constexpr float kReviveInvulnerability = 3;  // seconds of game time
    static constexpr std::string_view kLeaveScene = "StoryMap";
    static constexpr std::string_view kQuickLeaveScene = "MainMenu";

    engine::Ref<engine::SceneObject> deathScreen;

    void OnContinueButton();
    void RevivePlayer();
    void OnPlayAgainButton();
    void OnLeaveButton();

    void Start() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"OnContinueButton", &DeathScreenManager::OnContinueButton},
                           {"RevivePlayer", &DeathScreenManager::RevivePlayer},
                           {"OnPlayAgainButton", &DeathScreenManager::OnPlayAgainButton},
                           {"OnLeaveButton", &DeathScreenManager::OnLeaveButton}});
    }
};

}  // namespace game
