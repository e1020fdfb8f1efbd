#pragma once
// A short text that floats upward in game time (it stands still while the game is paused),
// drawn in the world by the WorldText on its object.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class WorldText;
}

namespace game {

class PopupText : public engine::Component {
public:
    float floatSpeed = 2;  // world units per second of game time
    engine::Ref<engine::ui::WorldText> textMesh;

    void Awake() override;
    void Update() override;
    void SetText(std::string_view text);
};

}  // namespace game
