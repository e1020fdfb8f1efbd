#pragma once
// Makes the health bar as long as the hero's maximum health: its designed width stands for
// 100 health, so 150 health draws a bar one and a half times as wide. Follows the stats
// store's maximum-health changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace game {

class HealthBarResizer : public engine::Component {
public:
    static constexpr float kHealthPerDesignedWidth = 100;

    engine::Ref<engine::ui::RectTransform> healthBarTransform;
    engine::Ref<engine::ui::Slider> healthBarSlider;
    float originalWidth = 0;  // canvas units, taken when started

    void Start() override;
    void OnDestroy() override { maxHealthConnection_.Disconnect(); }
    void UpdateHealthBarSize();

private:
    engine::Connection maxHealthConnection_;
};

}  // namespace game
