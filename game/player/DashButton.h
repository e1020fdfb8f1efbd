#pragma once
// The on-screen dash button: on its first frame it finds its Button and the scene's hero
// movement, and a click starts the hero's dash.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace game {

class PlayerMovement;

class DashButton : public engine::Component {
public:
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<engine::ui::Button> dashButton;

    void Start() override;
    void OnDestroy() override;
    // Starts the hero's dash routine (which checks on its own whether a dash is ready).
    void ExecuteDash();

    bool Call(std::string_view op) override { return CallByName(this, op, {{"ExecuteDash", &DashButton::ExecuteDash}}); }
};

}  // namespace game
