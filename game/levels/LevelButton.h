#pragma once
// One level's marker on the story map: it colours itself by the level's state in this run
// (completed, locked, available), lights its glow for a playable or finished level, and is
// pressable exactly when the map lets the level be played.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class StoryMap;

class LevelButton : public engine::Component {
public:
    static constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

    int levelNumber = 1;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    engine::Ref<engine::Component> animator;  // the marker's idle animation, on for open levels
    engine::Ref<StoryMap> storyMap;           // found on creation
    engine::Ref<engine::SceneObject> lightObject;
    engine::Color availableColor = Rgb(161, 214, 224);
    engine::Color lockedColor = Rgb(150, 150, 150);
    engine::Color completedColor = Rgb(99, 224, 108);
    engine::Color lightAvailableColor = Rgb(255, 204, 132);
    engine::Color lightCompletedColor = Rgb(125, 224, 120);

    // Reads the level's keys and sets the colour, the light and whether it can be pressed.
    void RefreshState();

    void Awake() override;
    void OnEnable() override { RefreshState(); }
    void Start() override { RefreshState(); }
};

}  // namespace game
