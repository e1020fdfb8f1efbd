#pragma once
// The level's experience bar and the level-up panel, built on a HUD canvas.
//
// The panel dims the fight, and shows a rounded card row in the middle of the screen: a
// "LEVEL UP!" title in the amber accent and up to three skill cards (icon, title,
// description), each a large touch target that the keyboard and gamepad reach too. The cards
// come from the "SkillCard" template, so the menu builds a fresh row for every offer.
namespace engine {
class SceneObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
class LevelUpMenu;
class LevelUpMenuActivator;
class UIManager;
}  // namespace game

namespace game::content {

inline constexpr const char* kSkillCardTemplate = "SkillCard";
inline constexpr int kFightHudSortingOrder = 20;  // over the touch controls and the level HUD

struct ExperienceBar {
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* levelText = nullptr;
    UIManager* uiManager = nullptr;
};

struct LevelUpPanel {
    engine::SceneObject* panel = nullptr;  // hidden until a level-up
    LevelUpMenu* menu = nullptr;
    LevelUpMenuActivator* activator = nullptr;
};

// A display-only bar across the top of the canvas with the level label at its right end,
// driven by a UIManager.
ExperienceBar BuildExperienceBar(engine::SceneObject& canvas);
// The panel under the canvas and its activator on the canvas.
LevelUpPanel BuildLevelUpPanel(engine::SceneObject& canvas);
// A HUD canvas of its own with the experience bar and the level-up panel, handed to the
// crystal and level manager's bar and label on the first frame (the Arena's HUD).
engine::SceneObject* BuildFightHud();
// Registers "SkillCard" (done by BuildLevelUpPanel; safe to call more than once).
void RegisterSkillCardTemplate();

}  // namespace game::content
