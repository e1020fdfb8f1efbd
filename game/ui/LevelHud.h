#pragma once
// The heads-up display of a level, laid out for a 16:9 monitor and a 20:9 phone alike (the
// canvas keeps its 1080 units of height and widens): everything hugs the top edge and the
// corners, the middle of the screen stays free for the fight.
//
//   top edge      the experience bar across the screen, the level label under its right end
//   top left      the health bar (its length follows the maximum health) and, under it, the
//                 shield icon and bar while a shield is up
//   top centre    the level timer and, under it, a boss's health bar with its name (hidden
//                 until the boss comes out)
//   centre        the level-up panel (over the HUD) and the hint window at the level's start
//
// Build makes the canvases and returns the pieces for the scene builder to hand to the
// level controller, the hero's health and the crystal manager.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Canvas;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class LevelHud {
public:
    struct Hint {
        std::string title;
        std::vector<std::string> lines;
        std::string closeLabel = "Hint_Close";  // entries of the text tables, as is the rest
    };

    static constexpr int kHudSortingOrder = 10;   // over the touch controls (5)
    static constexpr int kHintSortingOrder = 40;  // over the level-up panel (20)
    static constexpr float kHealthBarWidth = 440;  // canvas units for 100 health

    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Text* timerText = nullptr;
    engine::ui::Slider* healthBar = nullptr;
    engine::ui::Slider* shieldBar = nullptr;
    engine::SceneObject* shieldIcon = nullptr;
    engine::ui::Slider* experienceBar = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::SceneObject* levelUpPanel = nullptr;  // shown by the level-up menu
    engine::SceneObject* hintWindow = nullptr;    // null without a hint
    engine::ui::Button* hintCloseButton = nullptr;

    // The hint is left out when it has no title and no lines.
    static LevelHud Build(const Hint& hint);
    // A boss's bar on this HUD, the `index`-th under the timer, hidden; its name on it.
    engine::ui::Slider* AddBossBar(std::string_view bossName, int index = 0) const;
};

}  // namespace game
