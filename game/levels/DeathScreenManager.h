#pragma once
// The death screen's three answers:
//   Continue    the hero gets back up where it fell, with full health and 3 s of
//               invulnerability, after a rewarded video (free while the game has no ads);
//   Play again  the level starts over from the run as it was when the level was entered;
//   Leave       back to the story map, keeping whatever the run gained before the death.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DeathScreenManager : public engine::Component {
public:
    // What the ads manager offers the death screen: a rewarded video that calls onComplete
    // when the player has earned the reward.
    class RewardedAds {
    public:
        virtual ~RewardedAds() = default;
        virtual void ShowRewardedAd(std::function<void()> onComplete) = 0;
    };

    static constexpr float kReviveInvulnerability = 3;  // seconds of game time
    static constexpr std::string_view kLeaveScene = "StoryMap";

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
