#pragma once
// A tab's own motion: the tabs not showing their panel play their animator (a gentle pulse
// that invites a tap) and the showing one stands still at its designed size. The animator's
// pose is shown as the tab's scale, since a tab is a UI element, not a sprite.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace game {

class TabButtonAnimatorController : public engine::Component {
public:
    engine::Ref<engine::render::Animator> animator;  // the one on this object when not set
    engine::Ref<engine::ui::Button> tabButton;       // the one on this object when not set
    bool isActive = false;

    // Whether this tab's panel is the one showing.
    void SetActive(bool active);

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
