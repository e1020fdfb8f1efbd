#pragma once
// Builds a level's pause: the pause button in the top-right corner, the pause panel
// (Resume, Play again, Main Menu) and its confirmation, driven by PauseMenu, and the pause
// key (PauseInputHandler).
namespace game {

class PauseMenu;

class PauseScreen {
public:
    static constexpr int kSortingOrder = 45;  // over the hint (40), under the death screen (50)

    static PauseMenu* Build();
};

}  // namespace game
