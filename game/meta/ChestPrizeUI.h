#pragma once
// The prize window of an opened chest: with an even chance a skin the player does not own yet
// (any character's, never a free first skin) or a handful of coins, paid the moment it is drawn;
// its OK finishes the level. Lives on an always-active HUD object; the window itself starts
// hidden.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/meta/CharacterData.h"

namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class LevelManager;

class ChestPrizeUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> chestPrizePanel;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Image> prizeIcon;
    engine::Ref<engine::ui::Text> prizeAmountText;
    std::shared_ptr<engine::ui::UiSprite> coinsSprite;
    float skinRewardChance = 0.5f;
    bool allowSkinRewards = true;
    std::pair<int, int> coinRange{100, 500};  // coins, both ends possible
    CharacterList allCharacters;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    int rewardAmount = 0;
    bool rewardedSkin = false;
    std::string rewardedSkinName;

    static constexpr float kFadeInSeconds = 0.5f;  // real seconds

    void Awake() override;
    void Start() override;

    // Draws and pays the prize and shows the window.
    void ShowPrizeWindow();
    void OnOkButtonPressed();
    // Grants a random skin that is not owned yet; false when there is none.
    bool TryGrantRandomLockedSkin(std::string& skinName, std::shared_ptr<engine::ui::UiSprite>& skinIcon);

    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"ShowPrizeWindow", &ChestPrizeUI::ShowPrizeWindow},
                                     {"OnOkButtonPressed", &ChestPrizeUI::OnOkButtonPressed}});
    }

    // Builds the window on the level's HUD canvas and the component on an always-active
    // object of it.
    static ChestPrizeUI* Build(engine::ui::Canvas& hud);

private:
    engine::Routine FadeIn();
};

}  // namespace game
