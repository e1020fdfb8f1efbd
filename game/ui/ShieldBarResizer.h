#pragma once
// Sizes the shield bar for a shield's 50 health: half the designed width (which stands for
// 100), shifted so that its left edge stays where it was designed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace game {

class ShieldBarResizer : public engine::Component {
public:
    static constexpr float kShieldHealth = 50;
    static constexpr float kWidthFactor = 0.5f;

    engine::Ref<engine::ui::RectTransform> shieldBarTransform;
    engine::Ref<engine::ui::Slider> shieldBarSlider;
    float originalWidth = 0;  // canvas units, taken when started

    void Start() override;
    void UpdateShieldBarSize();
};

}  // namespace game
