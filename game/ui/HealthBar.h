#pragma once
// The hero's health bar on the HUD: a slider whose maximum is the maximum health.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace game {

class HealthBar : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> hpBar;  // the bar's fill

    // Maximum and value both become `health`.
    void SetMaxHealth(int health);
    void SetHealth(int health);
};

}  // namespace game
