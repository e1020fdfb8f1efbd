#pragma once
// The Arena's round: an endless fight with no timer, no rewards and no save. When the hero
// falls, the round takes the player back to the main menu after a moment, as the story
// level's controller would take over with its death screen.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/enemies/LevelControl.h"

namespace game {

class ArenaRound : public engine::Component, public LevelControl {
public:
    static constexpr float kBackDelay = 2;  // real seconds between the death and the menu
    static constexpr std::string_view kMainMenuScene = "MainMenu";

    Kind ControlKind() const override { return Kind::Arena; }
    bool LevelCompleted() const override { return false; }
    float Timer() const override { return 0; }
    void PlayerDeath() override;

    bool HeroFell() const { return heroFell_; }

private:
    engine::Routine BackToMenu();
    bool heroFell_ = false;
};

}  // namespace game
